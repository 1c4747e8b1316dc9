// The words are split into options and operands first, for every command alike;
// each command then reads its own options' values. A word that starts with '-' is an
// option, except "-" itself, which names standard input, and every word after "--",
// which ends the options as everywhere on this system.
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cli/joined_text.h"
#include "cli/shown_name.h"
#include "puzzle/checked.h"
#include "puzzle/grid.h"

namespace command_line {

namespace {

using joined_text::joined;
using Words = std::span<const std::string_view>;
using shown_name::quoted;

// The length test comes first, so front() is never asked of an empty word and "-" stays an
// operand. "--" passes as an option here, which is why splitWords compares with endOfOptions
// before it asks.
bool isOption(std::string_view word)
{
    return word.size() > 1 && word.front() == '-';
}

constexpr std::string_view endOfOptions = "--";

bool isHelp(std::string_view word)
{
    return word == "--help" || word == "-h";
}

// Both views point into the words handed to parseCommandLine, so an Option must not outlive them;
// the parsers copy into a std::string what a request keeps.
struct Option {
    std::string_view name;
    // Empty for a flag, and also for a value given as nothing, as in "--out=".
    std::string_view value;
};

struct SplitWords {
    std::vector<Option> options;  // in the order given
    std::vector<std::string_view> operands;
};

// Every option of words must be one of known, each taking a value, or one of flags,
// which take none. The words split, or what they ask for already: the first usage
// error, else the usage text when --help is among them.
std::variant<SplitWords, Request> splitWords(std::string_view command, Words words,
                                             std::initializer_list<std::string_view> known,
                                             std::initializer_list<std::string_view> flags = {})
{
    SplitWords split;
    // Only remembered until the loop ends, so that a usage error anywhere among the options wins
    // over --help, whichever comes first.
    bool help = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        if (word == endOfOptions) {
            // When "--" is the last word, at + 1 equals the size and the range inserted is empty.
            split.operands.insert(split.operands.end(), words.begin() + narrow<std::ptrdiff_t>(at + 1), words.end());
            break;
        }
        if (!isOption(word)) {
            split.operands.push_back(word);
            continue;
        }
        if (isHelp(word)) {
            help = true;
            continue;
        }
        // Only the first '=' divides the word: "--title=a=b" gives the name "--title" and the
        // value "a=b". Without one, equals is npos and substr keeps the whole word as the name.
        const auto equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
            // "--force=no" is refused here, as taking the flag and dropping its value would turn
            // on what the user meant to turn off.
            if (equals != std::string_view::npos) {
                return UsageError{joined({command, ": ", name, " takes no value"})};
            }
            split.options.push_back({name, {}});
            continue;
        }
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            return UsageError{joined({command, ": unknown option ", quoted(name)})};
        }
        // An '=' settles the value even when nothing follows it: "--out=" gives an empty value and
        // leaves the next word alone.
        if (equals != std::string_view::npos) {
            split.options.push_back({name, word.substr(equals + 1)});
        } else if (at + 1 < words.size()) {
            // The next word is taken whatever it looks like, so "--limit --help" makes "--help"
            // the value. Moving at forward keeps the loop from reading that word again as an
            // option or operand.
            split.options.push_back({name, words[++at]});
        } else {
            return UsageError{joined({command, ": ", name, " needs a value"})};
        }
    }
    if (help) {
        return ShowHelp{};
    }
    return split;
}

// The words an option chooses from (a level, a paper) are taken in any case, as a
// user writes them ("Hard", "A4"); the program's own spelling is lower case.
std::string lowerCase(std::string_view word)
{
    // Only the ASCII letters A to Z change, independent of the locale; all other bytes stay, so a
    // word in another script reaches the comparison as typed.
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; });
    return lower;
}

// A whole number as the options take it, or what keeps the text from being one.
struct WholeNumber {
    std::optional<std::uint64_t> number;
    // Empty also when the text is no number at all, which badNumber takes as the sign to say what
    // the option wants.
    std::string_view wrong;  // when there is no number: what the message says of the text
};

// The whole text must be digits after at most one '-': "12" gives 12 and "-0" gives 0, while "",
// "-", "5x" and "+5" give no number and an empty wrong. "-3" is a number, but a negative one, and
// 18446744073709551616, one past the 64-bit range, is too large.
WholeNumber wholeNumber(std::string_view text)
{
    // The sign is taken off by hand because from_chars reads no minus for an unsigned type; a
    // second one, as in "--3", then fails as a non-digit.
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    std::uint64_t number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, number);
    // On overflow from_chars still moves stop past all the digits, so a long run of digits goes on
    // to the range message below, while the same run with a letter behind it ends here.
    if (digits.empty() || stop != end || (failure != std::errc{} && failure != std::errc::result_out_of_range)) {
        return {std::nullopt, ""};
    }
    if (negative && number != 0) {
        return {std::nullopt, "must not be negative"};
    }
    if (failure == std::errc::result_out_of_range) {
        return {std::nullopt, "is too large"};
    }
    return {number, ""};
}

// The parts read as one sentence, for example "solve: --limit must be a whole number, 0 for no
// limit, not" and then the quoted value, so wanted has to fit after "must be".
UsageError badValue(std::string_view command, const Option& option, std::string_view wanted)
{
    return {joined({command, ": ", option.name, " must be ", wanted, ", not ", quoted(option.value)})};
}

// A number that is no whole number is said as such; a negative one or one beyond
// the largest the program counts to is said so, whatever the option wants.
UsageError badNumber(std::string_view command, const Option& option, const WholeNumber& given,
                     std::string_view wanted)
{
    // Besides text that is no number, this takes a number the option itself refuses: "--count 0"
    // arrives with its number set and wrong empty, and is told "a whole number from 1".
    if (given.wrong.empty()) {
        return badValue(command, option, wanted);
    }
    return {joined({command, ": ", option.name, " ", given.wrong, ", not ", quoted(option.value)})};
}

Request parseSolve(Words words)
{
    constexpr std::string_view command = "solve";
    auto split = splitWords(command, words, {"--limit"}, {"--explain"});
    // A Request in split is the usage error or ShowHelp that splitWords settled on. It goes back
    // before any value is read, so "solve --limit x --help" shows the usage text and does not
    // complain of x.
    if (auto* answered = std::get_if<Request>(&split)) {
        return std::move(*answered);
    }
    const SplitWords& given = std::get<SplitWords>(split);
    Solve solve;
    for (const Option& option : given.options) {
        if (option.name == "--explain") {
            solve.explain = true;
            continue;
        }
        // splitWords lets through only the names listed above, so what is not --explain is
        // --limit. An option added to that list needs its own branch before this line.
        const WholeNumber limit = wholeNumber(option.value);
        if (!limit.number) {
            return badNumber(command, option, limit, "a whole number, 0 for no limit");
        }
        solve.limit = *limit.number;
    }
    if (given.operands.size() > 1) {
        return UsageError{joined({"solve: one FILE at most, not also ", quoted(given.operands[1])})};
    }
    // Without an operand, file keeps its default "-", standard input.
    if (!given.operands.empty()) {
        solve.file = given.operands.front();
    }
    return solve;
}

// Applies one option of generate, or says what is wrong with its value.
std::optional<UsageError> takeGenerateOption(std::string_view command, Generate& generate, const Option& option)
{
    // Shared by generate, book and read; the names each passes to splitWords decide which branches
    // it can reach. --out and --force come here from generate alone, since book sends its own to
    // takeBookOption and read knows only --size.
    if (option.name == "--level") {
        const auto level = binp_unit::levelFromName(lowerCase(option.value));
        if (!level) {
            return badValue(command, option, "easy, medium, hard or extreme");
        }
        generate.level = *level;
        return std::nullopt;
    }
    if (option.name == "--out") {
        generate.out = std::string(option.value);
        return std::nullopt;
    }
    if (option.name == "--force") {
        generate.force = true;
        return std::nullopt;
    }
    // The options left all take a number, so it is read once here and each branch below adds its
    // own range.
    const WholeNumber given = wholeNumber(option.value);
    const std::optional<std::uint64_t> number = given.number;
    if (option.name == "--size") {
        if (!number) {
            return badNumber(command, option, given, "4, 6, 8, 10, 12 or 14");
        }
        // The bound is tested first, so that narrow<int> is only reached with a number no larger
        // than maxGameSize; a 64-bit value such as 4294967300 does not fit an int.
        if (*number > binp_unit::maxGameSize || !binp_unit::isGameSize(narrow<int>(*number))) {
            return badValue(command, option, "4, 6, 8, 10, 12 or 14");
        }
        generate.size = narrow<int>(*number);
    } else if (option.name == "--count") {
        if (!number || *number == 0) {
            return badNumber(command, option, given, "a whole number from 1");
        }
        generate.count = *number;
    } else {
        // What remains is --seed, for which every 64-bit number will do, 0 included.
        if (!number) {
            return badNumber(command, option, given, "a whole number");
        }
        generate.seed = *number;
    }
    return std::nullopt;
}

Request parseGenerate(Words words)
{
    // The two lists must match the branches of takeGenerateOption: a name added here alone would
    // end in its last branch and be read as the seed.
    auto split = splitWords("generate", words, {"--size", "--level", "--count", "--seed", "--out"}, {"--force"});
    if (auto* answered = std::get_if<Request>(&split)) {
        return std::move(*answered);
    }
    const SplitWords& given = std::get<SplitWords>(split);
    if (!given.operands.empty()) {
        return UsageError{joined({"generate: unexpected word ", quoted(given.operands.front())})};
    }
    Generate generate;
    for (const Option& option : given.options) {
        if (auto error = takeGenerateOption("generate", generate, option)) {
            return std::move(*error);
        }
    }
    // The checks on options that depend on each other wait until all are read, so their order on
    // the command line does not matter. A size of 0 is the starting value, meaning that no --size
    // was given.
    if (generate.size == 0) {
        return UsageError{"generate: --size N is needed"};
    }
    // "--out -" counts as --out too, so the limit of one puzzle holds for standard output as well.
    if (generate.out && generate.count != 1) {
        return UsageError{"generate: --out writes one puzzle, so --count must be 1 with it"};
    }
    if (generate.force && !generate.out) {
        return UsageError{"generate: --force goes with --out FILE"};
    }
    return generate;
}

// The words of a window run: at most one FILE, and no option unless behind "--".
Request windowRequest(Words words, bool optionsEnded)
{
    // With "--" in front, already taken off by parseCommandLine, the words are names even when
    // they start with '-'. Otherwise all words are looked at before they are counted, so an
    // unknown option is reported ahead of a second FILE.
    if (!optionsEnded) {
        for (const std::string_view word : words) {
            if (isOption(word)) {
                return UsageError{joined({"unknown option ", quoted(word)})};
            }
        }
    }
    if (words.size() > 1) {
        return UsageError{joined({"the window opens one FILE, not also ", quoted(words[1])})};
    }
    if (words.empty()) {
        return StartWindow{};
    }
    if (words.front().empty()) {
        return UsageError{"the window opens a FILE, and an empty word names none"};
    }
    // The window program would take a word that starts with '-' as an option of its own.
    const std::string_view file = words.front();
    // After "--", the word "-5.txt" becomes "./-5.txt", which names the same file. A plain "-" is
    // no option to isOption and stays as it is.
    return StartWindow{isOption(file) ? joined({"./", file}) : std::string(file)};
}

Request parseCoach(Words words)
{
    // No option is known here, so splitWords answers --help and refuses any other option before
    // "--".
    auto split = splitWords("coach", words, {});
    if (auto* answered = std::get_if<Request>(&split)) {
        return std::move(*answered);
    }
    const SplitWords& given = std::get<SplitWords>(split);
    // Unlike solve, coach does not fall back to standard input: it has to be asked for with "-".
    if (given.operands.empty()) {
        return UsageError{"coach: FILE is needed (- for standard input)"};
    }
    if (given.operands.size() > 1) {
        return UsageError{joined({"coach: one FILE, not also ", quoted(given.operands[1])})};
    }
    return Coach{std::string(given.operands.front())};
}

// The options of book that the generator has no part in.
bool isBookOption(std::string_view name)
{
    // --out and --force are names that takeGenerateOption would accept as well. Claiming them here
    // keeps them out of the Generate, whose out stays unset, and keeps them from counting as a
    // generator's option in parseBook.
    return name == "--out" || name == "--force" || name == "--title" || name == "--paper" || name == "--per-page";
}

// Applies one option that isBookOption names, or says what is wrong with its value.
std::optional<UsageError> takeBookOption(Book& book, const Option& option)
{
    constexpr std::string_view command = "book";
    if (option.name == "--out") {
        book.out = std::string(option.value);
    } else if (option.name == "--force") {
        book.force = true;
    } else if (option.name == "--title") {
        book.title = std::string(option.value);
    } else if (option.name == "--paper") {
        const std::string paper = lowerCase(option.value);
        if (paper != "a4" && paper != "letter") {
            return badValue(command, option, "a4 or letter");
        }
        book.paper = paper == "a4" ? Paper::a4 : Paper::letter;
    } else {
        // The last branch is --per-page, so a name added to isBookOption needs a branch of its own
        // above.
        const std::string range = joined({"a whole number from 1 to ", std::to_string(maxPuzzlesPerPage)});
        const WholeNumber given = wholeNumber(option.value);
        if (!given.number) {
            return badNumber(command, option, given, range);
        }
        // This comes before narrow<int>, which then only sees 1 to maxPuzzlesPerPage: 30 passes
        // and 31 is refused.
        if (*given.number == 0 || *given.number > maxPuzzlesPerPage) {
            return badValue(command, option, range);
        }
        book.perPage = narrow<int>(*given.number);
    }
    return std::nullopt;
}

Request parseBook(Words words)
{
    constexpr std::string_view command = "book";
    auto split = splitWords(command, words,
                            {"--size", "--level", "--count", "--seed", "--out", "--paper", "--per-page", "--title"},
                            {"--force"});
    if (auto* answered = std::get_if<Request>(&split)) {
        return std::move(*answered);
    }
    const SplitWords& given = std::get<SplitWords>(split);
    Book book;
    Generate generate;
    // Tells the two sources of a book apart: it is set as soon as one option is not the book's
    // own, so "--seed 5" alone already means the generator and then calls for --size.
    bool generatorOption = false;
    for (const Option& option : given.options) {
        const bool forBook = isBookOption(option.name);
        generatorOption = generatorOption || !forBook;
        if (auto error = forBook ? takeBookOption(book, option) : takeGenerateOption(command, generate, option)) {
            return std::move(*error);
        }
    }
    // Catches both a missing --out and an empty value, as "--out=" leaves it.
    if (book.out.empty()) {
        return UsageError{"book: --out FILE.pdf is needed"};
    }
    if (generatorOption && !given.operands.empty()) {
        return UsageError{joined({"book: the puzzles come from the generator's options or from files, not also ",
                                  quoted(given.operands.front())})};
    }
    if (generatorOption && generate.size == 0) {
        return UsageError{"book: --size N is needed with the generator's options"};
    }
    // Without --count, count is still its default 1, so a book made from files always passes.
    if (generate.count > maxBookPuzzles) {
        return UsageError{joined({"book: --count must be at most ", std::to_string(maxBookPuzzles), " for a book"})};
    }
    if (!generatorOption && given.operands.empty()) {
        return UsageError{"book: --size N or puzzle FILEs are needed"};
    }
    // generated is set only for the generator, since its presence is what tells a reader of Book
    // where the puzzles come from.
    if (generatorOption) {
        book.generated = generate;
    }
    // Copied in the order given; empty for a generated book, as operands beside a generator's
    // option were refused above.
    book.files.assign(given.operands.begin(), given.operands.end());
    return book;
}

Request parseRead(Words words)
{
    constexpr std::string_view command = "read";
    auto split = splitWords(command, words, {"--size"});
    if (auto* answered = std::get_if<Request>(&split)) {
        return std::move(*answered);
    }
    const SplitWords& given = std::get<SplitWords>(split);
    // A Generate is borrowed only so that --size gets the same check as in generate; nothing but
    // its size is used.
    Generate sized;
    for (const Option& option : given.options) {
        if (auto error = takeGenerateOption(command, sized, option)) {
            return std::move(*error);
        }
    }
    if (given.operands.empty()) {
        return UsageError{"read: IMAGE is needed (- for standard input)"};
    }
    if (given.operands.size() > 1) {
        return UsageError{joined({"read: one IMAGE, not also ", quoted(given.operands[1])})};
    }
    // Without --size, size is still 0, which Read takes as leaving the size to the grid in the
    // picture.
    return Read{std::string(given.operands.front()), sized.size};
}

}  // namespace

// Only the first word can name a command, and it must match exactly. A puzzle file called "solve"
// is therefore opened as "./solve" or behind "--".
Request parseCommandLine(Words words)
{
    if (words.empty()) {
        return StartWindow{};
    }
    const std::string_view first = words.front();
    if (first == "solve") {
        // For a command without further words subspan(1) is empty, and the parser decides whether
        // that is enough.
        return parseSolve(words.subspan(1));
    }
    if (first == "generate") {
        return parseGenerate(words.subspan(1));
    }
    if (first == "coach") {
        return parseCoach(words.subspan(1));
    }
    if (first == "book") {
        return parseBook(words.subspan(1));
    }
    if (first == "read") {
        return parseRead(words.subspan(1));
    }
    if (isHelp(first)) {
        return ShowHelp{};
    }
    // Words after a leading --version or --help are not looked at.
    if (first == "--version") {
        return ShowVersion{};
    }
    // Whatever is no command goes to the window. A leading "--" is cut off and passed on as
    // optionsEnded instead; one further back stays among the words and is refused as an option.
    return windowRequest(words.front() == endOfOptions ? words.subspan(1) : words,
                         words.front() == endOfOptions);
}

}  // namespace command_line
