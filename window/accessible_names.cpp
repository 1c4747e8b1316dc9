#include "accessible_names.h"

#include <QString>
#include <string>

#include "form1.h"
#include "help_pages.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

void nameUncaptionedControls(TForm1& form, platform::Picture& logo)
{
    form.hintBtn->setAccessibleRole(QAccessible::Button);
    form.hintBtn->setAccessibleName("hint");
    logo.setAccessibleRole(QAccessible::Link);
    logo.setAccessibleName(QString::fromStdString(logoDestination()));
    form.sizebox->setAccessibleName("game size");
    form.levelbox->setAccessibleName("level");
}

void nameBoard()
{
    const std::string size = std::to_string(binp_unit::gamesize);
    Form1->gamebox->setAccessibleName(QString::fromStdString("board, " + size + " by " + size));
}

}  // namespace Unit1
