// The layer-title form.
#include <string>

#include "zDialogs.h"
#include "zMenuBox.h"
#include "zMenuForm.h"

namespace zDialogs {

void EditLayerAttributes(std::string& Title) {
  const std::string Before = Title;
  zMenuBox::TMenuBox Box;
  zMenuBox::ApplyBoxStyle(Box);
  Box.Title = " Layer Attributes ";
  Box.Open(10, 4, 68, 16);

  zMenuForm::TMenuForm Form;
  Form.HelpWidth = 79;
  Form.HelpAttr = 7;
  Form.LabelAttr = 7;
  Form.LabelHiAttr = 0x70;
  Form.ValueAttr = 7;
  Form.HotKeyAttr = 15;
  Form.HotKeyHiAttr = 0x7F;
  Form.EditAttr = 15;
  Form.EditFillAttr = 8;
  Form.AddString('T', " Title ", 12, 5, 24, 5, 11, 35, 35, Title, "");
  Form.Execute();
  Box.Close();
  // The form edits Title as it is typed: NO takes the edit back.
  if (Form.Changed && !InfoBox(ibQuestion, "Save changes?")) Title = Before;
}

}  // namespace zDialogs
