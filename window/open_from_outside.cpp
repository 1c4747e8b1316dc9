// The open dialog answers with the given path for once, so that the file goes through
// the open command exactly as a chosen file does.
#include "open_from_outside.h"

#include "form1.h"
#include "picture_command.h"

namespace Unit1 {

void openFromOutside(const std::string& path)
{
    if (isPictureFile(path)) {
        readPictureFile(path);
        return;
    }
    Form1->OpenDialog1.answerNextWith(path);
    Form1->openBtnMouseUp(Form1, platform::MouseButton::left, platform::ssNone, 0, 0);
}

// Only the first of several files dropped at once: the window holds one game.
void TForm1::FormFilesDropped(QObject*, const std::vector<std::string>& paths)
{
    openFromOutside(paths.front());
}

}  // namespace Unit1
