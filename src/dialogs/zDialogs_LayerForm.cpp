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
  zMenuForm::ApplyFormStyle(Form);
  Form.AddString('T', " Title ", 12, 5, 24, 5, 11, 35, 35, Title, "");
  Form.Execute();
  Box.Close();
  // The form edits Title as it is typed: NO takes the edit back.
  if (Form.Changed && !InfoBox(ibQuestion, "Save changes?")) Title = Before;
}

}  // namespace zDialogs
