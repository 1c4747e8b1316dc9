// The check panel: two fixed labels in the window's text face, each as wide as the
// column leaves room for, so that no text of the panel can reach past the window.
#include "check_panel.h"

#include "colors.h"
#include "form1.h"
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

}  // namespace

std::string verdictText(const binp_unit::SolutionCount& count)
{
    if (!count.decided) {
        return "not decided";
    }
    if (count.count == 0) {
        return "no solution";
    }
    if (count.count == 1) {
        return "1 solution";
    }
    if (count.count >= liveCheckLimit) {
        return std::to_string(liveCheckLimit) + "+ solutions";
    }
    return std::to_string(count.count) + " solutions";
}

CheckPanelText liveCheck(const binp_unit::Grid& puzzle)
{
    const binp_unit::SolutionCount count =
        binp_unit::countSolutions(puzzle, liveCheckLimit, binp_unit::liveCheckWorkBudget);
    if (count.decided && count.count == 1) {
        return uniqueSolutionText(binp_unit::puzzleLevel(puzzle, count.solution));
    }
    return {verdictText(count), ""};
}

CheckPanelText uniqueSolutionText(binp_unit::Level level)
{
    return {verdictText({1, true, {}}), std::string(binp_unit::levelName(level))};
}

CheckPanelText missingLevelText(binp_unit::Level level, int size)
{
    const std::string side = std::to_string(size);
    return {"no " + std::string(binp_unit::levelName(level)), "at " + side + " x " + side};
}

void createCheckPanel(TForm1& form)
{
    form.checklabel = panelLabel(form, verdictTop);
    form.levellabel = panelLabel(form, levelTop);
}

void showCheckPanel(const CheckPanelText& text)
{
    Form1->checklabel->setCaption(text.verdict);
    Form1->levellabel->setCaption(text.level);
}

void showLiveCheck()
{
    showCheckPanel(liveCheck(binp_unit::givensOfBoard()));
}

}  // namespace Unit1
