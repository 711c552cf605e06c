#pragma once

// One start of a probe program, timed from before the process exists until the probe reports
// its window shown, with the peak memory the process reached.

#include <filesystem>
#include <optional>

namespace kolbenhub::bench {

struct ProbeRun {
    double milliseconds = 0;
    double peakMiB = 0;
};

// Nothing when the probe did not report its window shown or did not end cleanly.
std::optional<ProbeRun> RunProbe(const std::filesystem::path& program);

}  // namespace kolbenhub::bench
