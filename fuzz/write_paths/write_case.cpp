#include "write_paths/write_case.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "format/backup.h"
#include "format/car_list_file.h"
#include "format/file_replacement.h"
#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"

namespace kolbenhub::fuzz {

namespace {

namespace fs = std::filesystem;
using test::FileBytes;

// The input's bytes in order, and zero bytes once they are used up.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(at_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

constexpr int kWriteKinds = static_cast<int>(WriteKind::AdoptAsFirstList) + 1;
constexpr int kCallKinds = static_cast<int>(test::Call::CreateFolder) + 1;
constexpr int kProblems = static_cast<int>(FileProblem::IoError) + 1;

FileBytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

Fault ReadFault(ByteReader& input) {
    const auto call = static_cast<test::Call>(input.Next() % kCallKinds);
    const std::size_t occurrence = input.Next() % 8;
    auto problem = static_cast<FileProblem>(input.Next() % kProblems);
    // A file that is there is never read as missing: a write that believed so would rightly
    // take the file for one it need not keep.
    if (call == test::Call::Read && problem == FileProblem::Missing) {
        problem = FileProblem::IoError;
    }
    return {call, occurrence, problem};
}

// What another program writes over the file: its bytes again, one of them changed, or a
// file cut short.
FileBytes OtherBytes(const FileBytes& target, std::uint8_t kind) {
    FileBytes bytes = target;
    switch (kind % 3) {
        case 0:
            break;
        case 1:
            if (bytes.empty()) {
                bytes.push_back(0);
            }
            bytes.back() ^= 0x5A;
            break;
        default:
            bytes.resize(bytes.size() / 2);
            break;
    }
    return bytes;
}

TuningBlock ReadTuning(ByteReader& input) {
    TuningBlock tuning;
    const int dataSet = 1 + input.Next() % (layout::kFirstDuplicateDataSet - 1);
    tuning.blockOffset = layout::BlockOffset(dataSet);
    for (std::uint8_t& level : tuning.levels) {
        level = input.Next();
    }
    tuning.junkman = input.Next();
    return tuning;
}

int DataSetOf(const TuningBlock& tuning) {
    return static_cast<int>((tuning.blockOffset - layout::kFirstBlockOffset) / layout::kBlockSize) +
           1;
}

// A save game with the car's record and its levels, the checksums as asked, and the rest of the
// input laid over it where asked.
FileBytes SaveGame(const TuningBlock& tuning, std::uint8_t flags, std::size_t restAt,
                   std::span<const std::uint8_t> rest) {
    const int dataSet = DataSetOf(tuning);
    test::SaveBuilder save;
    save.Record(1000, {0x11, 0x22}, layout::kFilterCareerCars, static_cast<std::uint8_t>(dataSet))
        .Levels(dataSet, {1, 1, 1, 1, 1, 1, 1})
        .Junkman(dataSet, 0);
    if ((flags & 0x20) != 0) {
        save.WithChecksums();
    }
    if ((flags & 0x40) != 0) {
        save.Levels(dataSet, {2, 2, 2, 2, 2, 2, 2});
    }
    FileBytes bytes = save.Bytes();
    if ((flags & 0x10) != 0 && restAt < bytes.size()) {
        const std::size_t laid = std::min(rest.size(), bytes.size() - restAt);
        std::copy_n(rest.begin(), laid, bytes.begin() + static_cast<std::ptrdiff_t>(restAt));
    }
    return bytes;
}

// What earlier writes left under backup names: never the file's content, so that a backup
// the write makes cannot be mistaken for one of them.
FileBytes EarlierBackup(int number) {
    return Text("earlier backup " + std::to_string(number));
}

}  // namespace

WriteCase ReadCase(std::span<const std::uint8_t> bytes) {
    ByteReader input(bytes);
    WriteCase writeCase;
    writeCase.kind = static_cast<WriteKind>(input.Next() % kWriteKinds);
    const std::uint8_t flags = input.Next();
    writeCase.leftCopy = (flags & 0x01) != 0;
    writeCase.earlierBackups = (flags >> 1) & 0x03;
    writeCase.ownFolderThere = (flags & 0x08) != 0;
    writeCase.powerCut = input.Next();
    for (int faults = input.Next() % 4; faults > 0; --faults) {
        writeCase.faults.push_back(ReadFault(input));
    }
    const std::uint8_t otherCall = input.Next();
    const std::uint8_t otherKind = input.Next();
    writeCase.tuning = ReadTuning(input);
    const std::size_t restAt = std::size_t{input.Next()} * 256;
    if (writeCase.Adopts()) {
        const bool offeredFromInput = (flags & 0x10) != 0;
        writeCase.offeredList = offeredFromInput
                                    ? FileBytes(input.Rest().begin(), input.Rest().end())
                                    : Text("22 = Alpha\r\n33 = Beta\r\n");
        if (writeCase.kind == WriteKind::AdoptOverEarlierList) {
            writeCase.earlierList = Text("11 = Vorher\r\n");
            writeCase.ownFolderThere = true;
            writeCase.target = *writeCase.earlierList;
        }
    } else {
        writeCase.target = SaveGame(writeCase.tuning, flags, restAt, input.Rest());
    }
    if (otherCall != 0) {
        writeCase.other = OtherProgram{otherCall - 1u, OtherBytes(writeCase.target, otherKind)};
    }
    return writeCase;
}

fs::path FolderOf(const WriteCase& writeCase, const fs::path& root) {
    return writeCase.Adopts() ? root / "data" / "own" : root;
}

fs::path TargetOf(const WriteCase& writeCase, const fs::path& root) {
    const fs::path folder = FolderOf(writeCase, root);
    return writeCase.Adopts() ? CarListPath(folder) : folder / "Spiel01";
}

fs::path OfferedOf(const fs::path& root) {
    return root / "Liste.bin";
}

void LayOut(const WriteCase& writeCase, const fs::path& root) {
    const fs::path target = TargetOf(writeCase, root);
    if (writeCase.Adopts()) {
        test::WriteFile(OfferedOf(root), writeCase.offeredList);
        if (!writeCase.ownFolderThere) {
            return;  // nothing else can be in a folder that is not there
        }
        fs::create_directories(target.parent_path());
    }
    if (!writeCase.Adopts() || writeCase.earlierList) {
        test::WriteFile(target, writeCase.target);
    }
    if (writeCase.leftCopy) {
        test::WriteFile(PendingName(target), Text("a copy a cut l"));
    }
    // Every other number, so that the write's own backup has to find the gap.
    for (int number = 0; number < writeCase.earlierBackups; ++number) {
        test::WriteFile(BackupName(target, 2 * number + 1), EarlierBackup(2 * number + 1));
    }
}

}  // namespace kolbenhub::fuzz
