// `kolbenhub_make_car_list`, run as the build runs it: the shipped car list made anew from the
// facts of the game's cars, and facts it cannot make a list from end it with a failure that a
// build stops on, the list left as it was.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_bytes.h"
#include "testkit/temp_folder.h"
#include "tools/whole_file.h"

namespace kolbenhub::test {
namespace {

// Differs from anything the tool writes from the facts, so the file's content tells whether the
// tool replaced it.
const std::string kEarlierList = "01 = Vorher\r\n";

// Puts an earlier list in the folder before each test, so that a successful run has something to
// overwrite and a refused one something to leave alone.
class MakeCarList : public ::testing::Test {
protected:
    void SetUp() override { WriteFile(folder / "Cardata.bin", kEarlierList); }

    ProgramRun Make(const std::string& facts) const {
        WriteFile(folder / "game_cars.tsv", facts);
        // Both names are relative: RunProgram makes the folder the tool's working directory, so
        // the tool reads and writes there and not among the sources.
        return RunProgram(QStringLiteral(KOLBENHUB_MAKE_CAR_LIST),
                          {QStringLiteral("game_cars.tsv"), QStringLiteral("Cardata.bin")},
                          folder.Path());
    }

    // Read once and shared by the tests. A spoiling function takes its text by value, so no case
    // sees another's damage.
    static inline const std::string kFacts = tools::ReadWholeFile(KOLBENHUB_GAME_CARS);
    TempFolder folder;
};

TEST_F(MakeCarList, WritesTheShippedListFromTheFacts) {
    const ProgramRun run = Make(kFacts);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // The comparison is of whole files: facts changed in a way that alters the list fail here
    // until the shipped list is made anew.
    EXPECT_EQ(tools::ReadWholeFile(folder / "Cardata.bin"),
              tools::ReadWholeFile(KOLBENHUB_CAR_LIST));
}

struct UnusableFacts {
    const char* name;
    std::function<std::string(std::string facts)> spoil;
    std::string error;  // the start of the line the tool prints
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const UnusableFacts& facts, std::ostream* out) {
    *out << facts.name;
}

// Changes the first occurrence only. If `what` is not there, the check reports it and replace then
// throws std::out_of_range, so a case whose text has vanished from the facts cannot run on
// unspoiled ones.
std::string Replaced(std::string facts, const std::string& what, const std::string& by) {
    const std::size_t at = facts.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return facts.replace(at, what.size(), by);
}

class MakeCarListRefuses : public MakeCarList,
                           public ::testing::WithParamInterface<UnusableFacts> {};

TEST_P(MakeCarListRefuses, EndsWithAFailureAndLeavesTheListAsItWas) {
    const ProgramRun run = Make(GetParam().spoil(kFacts));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the errors begin with the expected text; the rest of the line is left open.
    EXPECT_EQ(run.errors.rfind(GetParam().error, 0), 0u) << run.errors;
    EXPECT_EQ(tools::ReadWholeFile(folder / "Cardata.bin"), kEarlierList);
}

INSTANTIATE_TEST_SUITE_P(
    Facts, MakeCarListRefuses,
    ::testing::Values(UnusableFacts{"AWrongKey",
                                    [](std::string facts) {
                                        // Only the key's last digit changes, 5 to 4, so the line
                                        // still has its form and just the comparison with the hash
                                        // can fail.
                                        return Replaced(facts, "\t7BC1727BE514C4D5\t",
                                                        "\t7BC1727BE514C4D4\t");
                                    },
                                    "a3: its key is not the hash of a3_20t and a3"},
                      UnusableFacts{"ALineThatIsNoCar",
                                    [](std::string facts) { return facts + "kaputt\tkaputt\n"; },
                                    "line "},
                      UnusableFacts{"PackagesNoLevelGroupOffers",
                                    [](std::string facts) {
                                        // One value in the row goes from 1 to 9 and the columns
                                        // stay as they were, so the line still reads as a car and
                                        // fails later, at the level groups.
                                        return Replaced(facts, "\t2\t2\t1\t3\t2\t2\t1\t",
                                                        "\t2\t2\t1\t3\t2\t2\t9\t");
                                    },
                                    "911turbo: no level group offers its packages"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub::test
