// The document's SAUCE record in a form, and its comment lines in a box.
#pragma once

namespace quiltrix {

// Shows SauceRec in a form: title, author, group, date, width, height,
// Info3, Info4 and the filler can be edited, the data type, file type and
// comments flag are shown. A document without a record starts from a new
// one for its picture. When something was edited and "Save changes?" is
// answered YES, the settings file is written and the values go into
// SauceRec (a text left as it was shown keeps its bytes), HasSauce is set
// and the document is marked modified.
void EditSauceData();

// Shows the comment lines the document has, at most ten, and waits for a
// key.
void ShowSauceComments();

}  // namespace quiltrix
