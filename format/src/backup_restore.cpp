#include "format/backup_restore.h"

#include <algorithm>
#include <variant>

#include "format/save_layout.h"

namespace kolbenhub {

std::optional<std::filesystem::path> SaveGameOfBackup(const std::filesystem::path& backup) {
    using Name = std::filesystem::path::string_type;
    using Character = std::filesystem::path::value_type;
    const Name name = backup.filename().native();
    const Name marker = {Character('.'), Character('~')};
    const auto at = name.rfind(marker);
    const auto number = at == Name::npos ? name.end() : name.begin() + at + marker.size();
    const bool digits = number != name.end() && std::all_of(number, name.end(), [](Character c) {
                            return c >= Character('0') && c <= Character('9');
                        });
    if (!digits || at == 0) {
        return std::nullopt;
    }
    return backup.parent_path() / Name(name.substr(0, at));
}

RestoreOutcome RestoreBackup(const Disk& disk, const std::filesystem::path& save,
                             const std::filesystem::path& backup,
                             std::span<const std::uint8_t> listed) {
    const std::variant<FileContent, FileProblem> read = disk.Read(backup);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return {ReadFailure{*problem}, {WriteStatus::Unreadable, {}, *problem}};
    }
    const FileContent& bytes = std::get<FileContent>(read);
    if (bytes.size() != layout::kSaveSize) {
        return {ReadFailure{std::nullopt}, {WriteStatus::SizeChanged, {}, std::nullopt}};
    }
    return {std::nullopt, ReplaceWithBackup(disk, save, listed, bytes)};
}

}  // namespace kolbenhub
