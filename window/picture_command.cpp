// The picture is read before the operation runs, so that the operation itself is a
// game operation like any other: it either takes the reading or changes nothing.
#include "picture_command.h"

#include "game/picture_givens.h"
#include "game_operation.h"
#include "picture_reading/picture_reading.h"
#include "platform/picture_reader.h"
#include "platform/stdio_files.h"
#include "puzzle/grid.h"

namespace Unit1 {

namespace {

game::TPictureReading asGivens(const picture_reading::ReadOutcome& outcome)
{
    if (!outcome.reading) {
        return {std::nullopt, {}, outcome.problem};
    }
    const picture_reading::Reading& read = *outcome.reading;
    binp_unit::Grid puzzle{read.size, {}};
    // Cells count from 0 while setCellDigit takes coordinates from 1, the first running fastest:
    // with size 6, cell 8 goes to (3, 2). A reading with fewer than size * size digits makes at()
    // throw.
    for (int cell = 0; cell < read.size * read.size; ++cell) {
        binp_unit::setCellDigit(puzzle, cell % read.size + 1, cell / read.size + 1,
                                read.digits.at(static_cast<std::size_t>(cell)));
    }
    return {puzzle, read.unsure, {}};
}

bool inEntryMode(const TForm1& form)
{
    return form.askGame([](const game::Game& g) { return g.mode == game::mdEntry; });
}

}  // namespace

void readPictureGivens(TForm1& form, std::string_view bytes)
{
    // Asked before the reading, so that outside entry mode no picture is decoded and no message
    // appears.
    if (!inEntryMode(form)) {
        return;
    }
    std::string error;
    const std::optional<picture_reading::ReadOutcome> outcome = platform::readPicture(bytes, error);
    // An empty outcome means that the reader itself failed, with the reason in error; an outcome
    // without a reading brings its own problem text through asGivens.
    form.runOperation(game::pictureGivens,
                      outcome ? asGivens(*outcome) : game::TPictureReading{std::nullopt, {}, "the picture reading cannot be loaded: " + error});
}

void readPictureFile(TForm1& form, const std::string& path)
{
    std::string error;
    const std::optional<platform::ReadStart> start =
        platform::readFileStart(path, picture_reading::maxPictureBytes, error);
    // A file longer than maxPictureBytes is refused whole, never decoded from its cut-off start.
    if (!start || start->more) {
        const std::string problem = start ? "the file is too large" : "the file cannot be read: " + error;
        // This path skips readPictureGivens, so it needs the mode check itself to stay silent
        // outside entry mode.
        if (inEntryMode(form)) {
            form.runOperation(game::pictureGivens, game::TPictureReading{std::nullopt, {}, problem});
        }
        return;
    }
    readPictureGivens(form, start->bytes);
}

bool isPictureFile(const std::string& path)
{
    std::string error;
    const std::size_t longestStart = picture_reading::pngSignature.size();
    // Tested before any read, since opening a named pipe could block. An unreadable file also
    // yields false, which sends openFromOutside on to the open command.
    if (!platform::isRegularFile(path)) {
        return false;
    }
    const std::optional<platform::ReadStart> start = platform::readFileStart(path, longestStart, error);
    return start && picture_reading::startsLikePicture(start->bytes);
}

}  // namespace Unit1
