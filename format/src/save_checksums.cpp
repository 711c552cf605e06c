/*
 * Recognises a save game by its size, magic and length fields, and works out the MD5 digest and
 * three CRCs stored in it. Corrections come from sealing a copy and comparing it with the bytes
 * given, so checking and correcting rest on the same computation. The caller's bytes stay as they
 * are: the patches returned still have to be applied.
 */
#include "format/save_checksums.h"

#include <algorithm>

#include "format/game_crc.h"
#include "format/little_endian.h"
#include "format/md5.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

using namespace layout;

std::uint32_t ReadField(std::span<const std::uint8_t> save, std::size_t offset) {
    return ReadLittleEndian32(save.subspan(offset, 4).data());
}

void WriteField(std::span<std::uint8_t> save, std::size_t offset, std::uint32_t value) {
    WriteLittleEndian32(save.subspan(offset, 4).data(), value);
}

// Computes every checksum into `save`, each after those it covers.
void Seal(std::span<std::uint8_t> save) {
    const Md5Digest digest = Md5(save.subspan(kMd5Start, kMd5Field - kMd5Start));
    std::ranges::copy(digest, save.begin() + kMd5Field);
    WriteField(save, kBlockACrcField, GameCrc(save.subspan(kBlockAStart, kBlockASize)));
    WriteField(save, kBlockBCrcField, GameCrc(save.subspan(kBlockBStart, kBlockBSize)));
    // Last, because it covers every byte before its own field: a checksum lying there has to be
    // final by now.
    WriteField(save, kHeaderCrcField, GameCrc(save.first(kHeaderCrcField)));
}

struct Field {
    std::size_t offset;
    std::size_t size;
};

constexpr Field kChecksumFields[] = {
    {kMd5Field, 16}, {kBlockACrcField, 4}, {kBlockBCrcField, 4}, {kHeaderCrcField, 4}};

}  // namespace

bool HasGameHeader(std::span<const std::uint8_t> save) {
    // The size is compared first, so that the field reads after it stay inside the span.
    return save.size() == kSaveSize && std::ranges::equal(save.first(kMagic.size()), kMagic) &&
           ReadField(save, kLengthField) == kSaveSize &&
           ReadField(save, kBlockASizeField) == kBlockASize &&
           ReadField(save, kBlockBSizeField) == kBlockBSize;
}

void WriteGameHeader(std::span<std::uint8_t> save) {
    std::ranges::copy(kMagic, save.begin());
    WriteField(save, kLengthField, kSaveSize);
    WriteField(save, kBlockASizeField, kBlockASize);
    WriteField(save, kBlockBSizeField, kBlockBSize);
}

// Needs bytes that reach past each block and checksum field, as no size is checked here;
// ChecksumsHold tests the header before calling it.
std::vector<BytePatch> ChecksumCorrections(std::span<const std::uint8_t> save) {
    std::vector<std::uint8_t> sealed(save.begin(), save.end());
    Seal(sealed);
    std::vector<BytePatch> patches;
    for (const Field& field : kChecksumFields) {
        const auto stored = save.subspan(field.offset, field.size);
        const auto computed = std::span(sealed).subspan(field.offset, field.size);
        if (std::ranges::equal(stored, computed)) {
            continue;
        }
        // A field that differs anywhere is patched whole: 16 patches for the digest, 4 for a CRC.
        for (std::size_t i = 0; i < field.size; ++i) {
            patches.push_back({field.offset + i, computed[i]});
        }
    }
    return patches;
}

bool ChecksumsHold(std::span<const std::uint8_t> save) {
    return HasGameHeader(save) && ChecksumCorrections(save).empty();
}

}  // namespace kolbenhub
