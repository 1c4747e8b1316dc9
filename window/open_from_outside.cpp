// The open dialog answers with the given path for once, so that the file goes through
// the open command exactly as a chosen file does.
#include "open_from_outside.h"

#include "form1.h"

namespace Unit1 {

void openFromOutside(const std::string& path)
{
    Form1->OpenDialog1.answerNextWith(path);
    Form1->openBtnMouseUp(Form1, platform::MouseButton::left, platform::ssNone, 0, 0);
}

}  // namespace Unit1
