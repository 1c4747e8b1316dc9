// The check panel: two fixed labels in the window's text face, each as wide as the
// column leaves room for, so that no text of the panel can reach past the window.
#include "check_panel.h"

#include <string>

#include "colors.h"
#include "form1.h"
#include "game/board_speech.h"
#include "window_faces.h"

namespace Unit1 {

namespace {

constexpr int panelLeft = 608;
constexpr int verdictTop = 576;
constexpr int levelTop = 594;
constexpr int panelWidth = 98;  // to the window's right edge

platform::Label* panelLabel(TForm1& form, int top)
{
    auto* label = new platform::Label(&form, platform::LabelSize::fixed);
    platform::applyFont(*label, platform::fontOf(faces::text, colors::windowText));
    label->setGeometry(panelLeft, top, panelWidth, label->sizeHint().height());
    return label;
}

// label shows text; a text other than the one it showed is heard too.
void showHeard(TForm1& form, platform::Label& label, const std::string& text)
{
    if (text != label.caption()) {
        form.view.news.hear(game::spokenText(text));
    }
    label.setCaption(text);
}

}  // namespace

void createCheckPanel(TForm1& form)
{
    form.checklabel = panelLabel(form, verdictTop);
    form.levellabel = panelLabel(form, levelTop);
}

void showCheckPanel(TForm1& form, const game::TCheckPanelText& text)
{
    showHeard(form, *form.checklabel, text.verdict);
    showHeard(form, *form.levellabel, text.level);
}

}  // namespace Unit1
