// What a screen reader learns of the window through Qt's accessibility: every
// control's role and name, the state of "new" and "play", and every new text of the
// message line announced.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <functional>
#include <string>
#include <vector>

#include "window/help_pages.h"
#include "window_fixture.h"

using Unit1::TForm1;

namespace {

// Qt keeps the interface it returns in a cache of its own, so callers must not delete it.
QAccessibleInterface* describe(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// Needs a non-null interface; callers whose lookup may fail check it first.
std::string nameOf(QAccessibleInterface* described)
{
    return described->text(QAccessible::Name).toStdString();
}

// The hint button is a Picture as well, so the logo is found as the first picture that is not the
// hint button. Another Picture on the form could be returned in its place. With no match the
// result is null, which the table test asserts against.
platform::Picture* logoPicture(TForm1& form)
{
    for (platform::Picture* picture : form.findChildren<platform::Picture*>()) {
        if (picture != form.hintBtn) {
            return picture;
        }
    }
    return nullptr;
}

// A copy of what an event said. The event itself lasts only for the call of the handler, and the
// object's name may have changed by the time a test looks.
struct Announcement {
    QObject* object;
    QAccessible::Event type;
    std::string name;  // the object's name as the event arrived
    QAccessible::Role role;
};

// Qt takes a plain function as its update handler, which can carry no state, so the record has to
// be global. SetUp empties it for each test.
std::vector<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent* event)
{
    QAccessibleInterface* described = event->accessibleInterface();
    // An event without an interface is still recorded, with an empty name and NoRole, so it counts
    // by its object and type.
    announcements.push_back({event->object(), event->type(), described != nullptr ? nameOf(described) : "",
                             described != nullptr ? described->role() : QAccessible::NoRole});
}

// Qt hands events on only while a screen reader has switched accessibility on, which
// on a desktop the accessibility bus does; here the test switches it, as Qt's own tests
// do, through the platform's accessibility.
void switchAccessibility(bool on)
{
    QPlatformAccessibility* platformAccessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(platformAccessibility, nullptr);
    platformAccessibility->setActive(on);
}

// Listens as a screen reader does, from the set-up to the tear-down.
class Accessibility : public WindowTest {
protected:
    // The order matters: the base set-up runs while no handler is installed, so its events are not
    // recorded. Then the list is emptied, and only with the handler in place is accessibility
    // switched on.
    void SetUp() override
    {
        WindowTest::SetUp();
        announcements.clear();
        QAccessible::installUpdateHandler(recordAnnouncement);
        switchAccessibility(true);
    }
    // Undoes SetUp in reverse, so that nothing the base class does while tearing down reaches the
    // handler.
    void TearDown() override
    {
        switchAccessibility(false);
        QAccessible::installUpdateHandler(nullptr);
        WindowTest::TearDown();
    }

    // The names an object took, in the order announced, repeats included. Objects are compared by
    // pointer and the role is not looked at, so for the board this would also return the name
    // changes of its cells, whose events carry the board as their object.
    std::vector<std::string> namesAnnounced(QObject* object) const
    {
        std::vector<std::string> names;
        for (const Announcement& a : announcements) {
            if (a.object == object && a.type == QAccessible::NameChanged) {
                names.push_back(a.name);
            }
        }
        return names;
    }
};

}  // namespace

TEST_F(Accessibility, EveryControlHasTheRoleAndNameAScreenReaderExpects)
{
    struct Case {
        std::function<QObject*(TForm1&)> control;
        QAccessible::Role role;
        std::string name;
    };
    // The names are those of a fresh form: a board of 10 by 10 and an empty message line. They are
    // compared exactly, so the space at the end of "Tavrel " counts.
    const Case cases[] = {
        {[](TForm1& f) { return f.openBtn; }, QAccessible::Button, "open"},
        {[](TForm1& f) { return f.saveBtn; }, QAccessible::Button, "save"},
        {[](TForm1& f) { return f.helpBtn; }, QAccessible::Button, "help"},
        {[](TForm1& f) { return f.newBtn; }, QAccessible::Button, "new"},
        {[](TForm1& f) { return f.playBtn; }, QAccessible::Button, "play"},
        {[](TForm1& f) { return f.clearBtn; }, QAccessible::Button, "clear"},
        {[](TForm1& f) { return f.BackBtn; }, QAccessible::Button, "back"},
        {[](TForm1& f) { return f.orggameBtn; }, QAccessible::Button, "org"},
        {[](TForm1& f) { return f.randomBtn; }, QAccessible::Button, "random"},
        {[](TForm1& f) { return f.coachBtn; }, QAccessible::Button, "coach"},
        {[](TForm1& f) { return f.forwardBtn; }, QAccessible::Button, "forward"},
        {[](TForm1& f) { return f.markBtn; }, QAccessible::Button, "mark"},
        {[](TForm1& f) { return f.tomarkBtn; }, QAccessible::Button, "back to the mark"},
        {[](TForm1& f) { return f.countsBtn; }, QAccessible::Button, "line counts"},
        {[](TForm1& f) { return f.Label6; }, QAccessible::StaticText, "Tavrel "},
        {[](TForm1& f) { return f.Label7; }, QAccessible::StaticText, "version 1.0"},
        {[](TForm1& f) { return f.Label2; }, QAccessible::StaticText, "new"},
        {[](TForm1& f) { return f.Label1; }, QAccessible::StaticText, "game size"},
        {[](TForm1& f) { return f.Label3; }, QAccessible::StaticText, "play"},
        {[](TForm1& f) { return f.msglabel; }, QAccessible::StaticText, ""},
        {[](TForm1& f) { return f.hintBtn; }, QAccessible::Button, "hint"},
        {logoPicture, QAccessible::Link, Unit1::logoDestination()},
        {[](TForm1& f) { return f.sizebox; }, QAccessible::List, "game size"},
        {[](TForm1& f) { return f.levelbox; }, QAccessible::List, "level"},
        {[](TForm1& f) { return f.gamebox; }, QAccessible::Table, "board, 10 by 10"},
    };
    for (const Case& c : cases) {
        QObject* control = c.control(form());
        ASSERT_NE(control, nullptr);
        // The inner parentheses make " " and the name a std::string first; without them two
        // character pointers would be added, which does not compile.
        SCOPED_TRACE(control->metaObject()->className() + (" " + c.name));
        QAccessibleInterface* described = describe(control);
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(described->role(), c.role);
        EXPECT_EQ(nameOf(described), c.name);
    }
}

// The check panel's lines too, whatever they say. The buttons whose captions say less
// than their commands carry names of their own (the table above).
TEST_F(Accessibility, EveryLabelIsNamedByItsTextAndEverySpeedButtonByItsCaption)
{
    for (platform::Label* label : form().findChildren<platform::Label*>()) {
        SCOPED_TRACE(label->caption());
        EXPECT_EQ(describe(label)->role(), QAccessible::StaticText);
        EXPECT_EQ(nameOf(describe(label)), label->caption());
    }
    for (platform::SpeedButton* button : form().findChildren<platform::SpeedButton*>()) {
        // These three have names that differ from their captions. Another speed button with a name
        // of its own must be excluded here too and given a row in the table above.
        if (button == form().forwardBtn || button == form().tomarkBtn || button == form().countsBtn) {
            continue;
        }
        SCOPED_TRACE(button->caption());
        EXPECT_EQ(describe(button)->role(), QAccessible::Button);
        EXPECT_EQ(nameOf(describe(button)), button->caption());
    }
}

// Only children with the ListItem role are collected, so any other kind of child the list reports
// does not upset the comparison. The entries keep the padding that aligns the numbers, as in " 4 x
// 4".
TEST_F(Accessibility, TheSizeListOffersItsEntriesByName)
{
    QAccessibleInterface* list = describe(form().sizebox);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> entries;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child->role() == QAccessible::ListItem) {
            entries.push_back(nameOf(child));
        }
    }
    const std::vector<std::string> expected{" 4 x  4", " 6 x  6", " 8 x  8", "10 x 10", "12 x 12", "14 x 14"};
    EXPECT_EQ(entries, expected);
}

TEST_F(Accessibility, TheBoardIsNamedAfterTheSizeInForce)
{
    chooseSize(14);
    EXPECT_EQ(nameOf(describe(form().gamebox)), "board, 14 by 14");
    chooseSize(4);
    EXPECT_EQ(nameOf(describe(form().gamebox)), "board, 4 by 4");
    // One announcement for each change of size, holding the name as it was at that moment. The 4
    // by 4 name must not show up in the first entry.
    EXPECT_EQ(namesAnnounced(form().gamebox), (std::vector<std::string>{"board, 14 by 14", "board, 4 by 4"}));
}

// The two buttons exclude each other: the form starts with "new" down, and pressing "play"
// releases it. "open" stands for the buttons that do not stay down and must not be reported as
// checkable.
TEST_F(Accessibility, NewAndPlayAreCheckableAndCheckedWhileDown)
{
    const auto checked = [](QObject* button) { return describe(button)->state().checked != 0; };
    EXPECT_TRUE(describe(form().newBtn)->state().checkable);
    EXPECT_TRUE(describe(form().playBtn)->state().checkable);
    EXPECT_FALSE(describe(form().openBtn)->state().checkable);
    EXPECT_TRUE(checked(form().newBtn));
    EXPECT_FALSE(checked(form().playBtn));

    click(form().playBtn);
    EXPECT_FALSE(checked(form().newBtn));
    EXPECT_TRUE(checked(form().playBtn));
    int stateChanges = 0;
    for (const Announcement& a : announcements) {
        const bool ofTheGroup = a.object == form().newBtn || a.object == form().playBtn;
        stateChanges += ofTheGroup && a.type == QAccessible::StateChanged ? 1 : 0;
    }
    // One change for the button that went down and one for the button that came up; a change
    // announced twice would make the sum 3.
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(Accessibility, EveryNewTextOfTheMessageLineIsAnnounced)
{
    // Releasing the mouse over "save" during entry brings the first message, and the press on the
    // board clears it, which is announced as an empty name.
    mouseUp(form().saveBtn, Qt::LeftButton);
    pressBoard(20, 20);
    // Presses columns 2 and 3 of row 1, after column 1 above. The second zero leaves the message
    // empty and so announces nothing; the third completes 000 and brings the error.
    for (int x = 60; x <= 100; x += 40) {
        pressBoard(x, 20);
    }
    EXPECT_EQ(message(), "error in row 1: 000 detected");
    const std::vector<std::string> expected{"select PLAY for game saving", "", "error in row 1: 000 detected"};
    EXPECT_EQ(namesAnnounced(form().msglabel), expected);
}

TEST_F(Accessibility, TheHintButtonIsUnavailableWhileItReportsNoClick)
{
    click(form().playBtn);
    EXPECT_FALSE(describe(form().hintBtn)->state().disabled);
    click(form().newBtn);
    // Makes sure the button really is disabled first, so that the next check tests only what
    // accessibility reports of it.
    ASSERT_FALSE(form().hintBtn->isEnabled());
    EXPECT_TRUE(describe(form().hintBtn)->state().disabled);
}

// The board as a table of cells, read as a screen reader reads it.
class BoardCells : public Accessibility {
protected:
    // Looked up afresh on each call. It is null if the board offers no table, which the first cell
    // test asserts against before it reads a cell.
    QAccessibleTableInterface* table() const { return describe(form().gamebox)->tableInterface(); }

    // Takes the row first and counts from 0, while the names count from 1: cellName(0, 1) is "row
    // 1, column 2".
    std::string cellName(int row, int column) const { return nameOf(table()->cellAt(row, column)); }

    // The cell events on the board, as "Focus: name" or "Name: name".
    std::vector<std::string> cellEvents() const
    {
        std::vector<std::string> events;
        for (const Announcement& a : announcements) {
            // A cell's event carries the board as its object, so only the role tells it from an
            // event of the board itself, such as its change of name with the size.
            const bool ofACell = a.object == form().gamebox && a.role == QAccessible::Cell;
            if (ofACell && (a.type == QAccessible::Focus || a.type == QAccessible::NameChanged)) {
                events.push_back((a.type == QAccessible::Focus ? "Focus: " : "Name: ") + a.name);
            }
        }
        return events;
    }

    // Takes the column first and counts from 1, the reverse of cellName. Cells are 40 pixels wide,
    // and the press lands in the middle: pressCell(3, 1) presses at (100, 20).
    void pressCell(int x, int y) { pressBoard((x - 1) * 40 + 20, (y - 1) * 40 + 20); }
};

TEST_F(BoardCells, TheBoardIsATableOfItsCellsNamedByWhatTheyHold)
{
    chooseSize(4);
    // In entry one press on an empty cell gives 0 and a second press gives 1, so column 2 holds 0
    // and column 3 holds 1. Both are called "given" once play starts.
    pressCell(2, 1);
    pressCell(3, 1);
    pressCell(3, 1);
    click(form().playBtn);
    pressCell(1, 2);
    pressCell(1, 3);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 4);
    EXPECT_EQ(table()->columnCount(), 4);
    EXPECT_EQ(describe(form().gamebox)->childCount(), 16);
    EXPECT_EQ(cellName(0, 1), "row 1, column 2: 0, given");
    EXPECT_EQ(cellName(0, 2), "row 1, column 3: 1, given");
    EXPECT_EQ(cellName(0, 0), "row 1, column 1: empty");
    EXPECT_EQ(cellName(1, 0), "row 2, column 1: 0, yours");
    // The ring is on the latest move only: row 2, column 1 was played before this cell and is
    // named without it.
    EXPECT_EQ(cellName(2, 0), "row 3, column 1: 0, yours, ringed");
    click(form().hintBtn);
    const QAccessibleInterface* hinted = nullptr;
    // Which cell the hint fills is left open; the test asks only that one of the 16 cells is named
    // as a hint with the ring on it.
    for (int i = 0; i < 16 && hinted == nullptr; ++i) {
        QAccessibleInterface* cell = describe(form().gamebox)->child(i);
        if (nameOf(cell).find(", hint, ringed") != std::string::npos) {
            hinted = cell;
        }
    }
    EXPECT_NE(hinted, nullptr);
    QAccessibleTableCellInterface* cell = table()->cellAt(2, 3)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 2);
    EXPECT_EQ(cell->columnIndex(), 3);
    // Children are numbered row by row from 0, so row 2, column 3 on a board of four columns is 2
    // * 4 + 3 = 11.
    EXPECT_EQ(describe(form().gamebox)->indexOfChild(table()->cellAt(2, 3)), 11);
    EXPECT_EQ(table()->cellAt(2, 3)->role(), QAccessible::Cell);
    click(form().newBtn);
    chooseSize(6);
    EXPECT_EQ(table()->rowCount(), 6);
    EXPECT_EQ(cellName(5, 5), "row 6, column 6: empty");
}

TEST_F(BoardCells, TheCursorsCellIsTheFocusedOneAndEachMoveIsAnnounced)
{
    chooseSize(4);
    pressCell(2, 2);
    // A press of the mouse alone shows no cursor, so no cell has the focus and no cell event is
    // sent.
    EXPECT_EQ(describe(form().gamebox)->focusChild(), nullptr);
    EXPECT_TRUE(cellEvents().empty());

    // The first arrow key only brings up the cursor at row 1, column 1. The second moves it to
    // column 2 and the third to row 2, which gives the three focus events below.
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    QAccessibleInterface* focused = describe(form().gamebox)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(nameOf(focused), "row 2, column 2: 0, given");
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(table()->cellAt(0, 0)->state().focused);
    EXPECT_EQ(cellEvents(), (std::vector<std::string>{"Focus: row 1, column 1: empty", "Focus: row 1, column 2: empty",
                                                      "Focus: row 2, column 2: 0, given"}));
}

// Every move enters a row or a column or both, and what that line holds is said after
// the cell.
TEST_F(BoardCells, TheFocusedCellIsDescribedByTheLinesTheCursorEntered)
{
    chooseSize(4);
    // Column 2 gets a 0 in row 1 and, by two presses, a 1 in row 2. The descriptions below count
    // these.
    pressCell(2, 1);
    pressCell(2, 2);
    pressCell(2, 2);
    const auto description = [this] {
        return describe(form().gamebox)->focusChild()->text(QAccessible::Description).toStdString();
    };
    // The cursor appears at row 1, column 1 and so enters both lines at once. Moving right then
    // enters only a column, and moving down only a row.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(description(), "row 1: one zero, no ones of two; column 1: no zeros, no ones of two");
    pressKey(Qt::Key_Right);
    EXPECT_EQ(description(), "column 2: one zero, one one of two");
    pressKey(Qt::Key_Down);
    EXPECT_EQ(description(), "row 2: no zeros, one one of two");
    // From row 2, column 2 the press moves the cursor to a new row and a new column, so both are
    // described. Their one zero is the digit this press has just entered.
    pressCell(4, 4);
    EXPECT_EQ(description(), "row 4: one zero, no ones of two; column 4: one zero, no ones of two");
    // A cell without the focus has no description.
    EXPECT_EQ(table()->cellAt(0, 0)->text(QAccessible::Description).toStdString(), "");
}

TEST_F(BoardCells, AChangeOfTheFocusedCellsContentIsAnnounced)
{
    chooseSize(4);
    // Brings up the cursor at row 1, column 1. Its focus event is cleared away, so that the lists
    // below hold only what follows.
    pressKey(Qt::Key_Down);
    announcements.clear();
    pressKey(Qt::Key_1);
    pressCell(2, 2);
    pressKey(Qt::Key_Delete);
    // The press on row 2, column 2 gives two events in a fixed order: the focus arrives while the
    // cell is still empty, and the new digit is announced after that.
    const std::vector<std::string> inEntry{"Name: row 1, column 1: 1, given", "Focus: row 2, column 2: empty",
                                           "Name: row 2, column 2: 0, given", "Name: row 2, column 2: empty"};
    EXPECT_EQ(cellEvents(), inEntry);
    click(form().playBtn);
    announcements.clear();
    pressKey(Qt::Key_0);
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Right);
    // Escape takes the ring off the last move. The digit stays, so the cell is announced again by
    // its name without "ringed".
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(cellEvents(), (std::vector<std::string>{"Name: row 2, column 2: 0, yours, ringed",
                                                      "Focus: row 2, column 1: empty",
                                                      "Focus: row 2, column 2: 0, yours, ringed",
                                                      "Name: row 2, column 2: 0, yours"}));
}

// A screen reader may hold a cell by its id across a new size: the cell goes with the
// size it belonged to, and one that outlives it says nothing.
TEST_F(BoardCells, ACellBeyondASmallerBoardGoesWithItsSize)
{
    chooseSize(14);
    // Row 13, column 13 is the last cell of the 14 by 14 board and lies outside the 12 by 12 one.
    // Its id must then lead to no interface, and cellAt must return null.
    const QAccessible::Id gone = QAccessible::uniqueId(table()->cellAt(13, 13));
    chooseSize(12);
    EXPECT_EQ(QAccessible::accessibleInterface(gone), nullptr);
    EXPECT_EQ(table()->cellAt(13, 13), nullptr);
    EXPECT_EQ(describe(form().gamebox)->childCount(), 144);

    QAccessibleInterface* held = table()->cellAt(11, 11);
    // With accessibility off, the interface held from the 12 by 12 board must outlive the change
    // to size 4. It can still be called, but reports itself invalid, with an empty name and row
    // index -1. TearDown switches accessibility off a second time.
    switchAccessibility(false);
    chooseSize(4);
    EXPECT_FALSE(held->isValid());
    EXPECT_EQ(nameOf(held), "");
    EXPECT_TRUE(held->state().invalid);
    EXPECT_EQ(held->tableCellInterface()->rowIndex(), -1);
}
