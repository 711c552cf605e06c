// The words the list of save games shows for a place and a time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "texts/texts.h"

namespace kolbenhub {
namespace {

// Compares the German words for the place and the time of a save game with fixed expectations.
// Places need nothing but a kind and a name. Times depend on the process's time zone, so each of
// those cases sets TZ through a guard object, formats one fixed instant and lets the guard restore
// the zone. They are left out on Windows, where setenv does not exist.
struct PlaceCase {
    SavePlaceKind kind;
    const char* name;
    const char* shown;
};

class PlaceWords : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWords, SayWhereInAFewWords) {
    EXPECT_EQ(save_list::PlaceText({GetParam().kind, GetParam().name}), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceWords,
    ::testing::Values(PlaceCase{SavePlaceKind::Documents, "", "Dokumente"},
                      PlaceCase{SavePlaceKind::Wine, "~/.wine", "Wine ~/.wine"},
                      PlaceCase{SavePlaceKind::Wine, "/spiele/nfs", "Wine /spiele/nfs"},
                      PlaceCase{SavePlaceKind::Proton, "2345678", "Steam-Proton 2345678"},
                      PlaceCase{SavePlaceKind::Lutris, "nfsmw", "Lutris nfsmw"},
                      PlaceCase{SavePlaceKind::Bottles, "Rennen", "Bottles Rennen"},
                      PlaceCase{SavePlaceKind::Heroic, "NFS", "Heroic NFS"},
                      PlaceCase{SavePlaceKind::Remembered, "", "zuletzt geöffnet"}));

#ifndef _WIN32
// The time zone set for one test, the one before given back when it ends.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) {
            // Copied into a string, because the pointer getenv returns may become invalid once
            // setenv changes the variable.
            before_ = before;
        }
        Set(zone);
    }
    // A variable that was not set before is removed again; setting it to an empty text would be a
    // different state.
    ~TimeZone() { Set(before_ ? before_->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void Set(const char* zone) {
        if (zone) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read TZ again; without it a conversion to local time may go on using
        // the zone before.
        tzset();
    }

    std::optional<std::string> before_;
};

struct TimeCase {
    std::string name;
    const char* zone;
    std::string shown;
};

class WrittenWords : public ::testing::TestWithParam<TimeCase> {};

// 4 January 2027, 13:05:59 UTC.
TEST_P(WrittenWords, SayTheLocalDateAndTime) {
    // Needs a name: an unnamed object would be destroyed at the end of this statement and the zone
    // restored before the text is made.
    const TimeZone zone(GetParam().zone);
    const auto utc = std::chrono::sys_days(std::chrono::year{2027} / 1 / 4) +
                     std::chrono::hours(13) + std::chrono::minutes(5) + std::chrono::seconds(59);
    const auto written = std::chrono::file_clock::from_sys(utc);
    EXPECT_EQ(save_list::WrittenText(written), GetParam().shown);
}

// In these zone strings the sign counts hours behind UTC, so CET-1 is one hour ahead and EST5 five
// behind. New Zealand has summer time in January, 13 hours ahead: 13:05 becomes 02:05 on the next
// day. The 59 seconds are dropped, not rounded up to 13:06.
INSTANTIATE_TEST_SUITE_P(
    Zones, WrittenWords,
    ::testing::Values(TimeCase{"Utc", "UTC0", "04.01.2027 13:05"},
                      TimeCase{"Berlin", "CET-1CEST,M3.5.0,M10.5.0/3", "04.01.2027 14:05"},
                      TimeCase{"NewYork", "EST5", "04.01.2027 08:05"},
                      TimeCase{"DayAfter", "NZST-12NZDT,M9.5.0,M4.1.0/3", "05.01.2027 02:05"}),
    [](const auto& info) { return info.param.name; });
#endif

}  // namespace
}  // namespace kolbenhub
