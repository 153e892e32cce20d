/*
 * Builds WAV files byte by byte and checks what AudioClip reads from them. Small writers stack up:
 * Put and PutTag emit fields, PutChunk frames a body, FormatBody and Samples16 make bodies, and
 * Riff joins the chunks into a file. The tests compare decoded samples for good files and exact
 * reasons for bad ones, and they sweep truncated and corrupted copies.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

using Bytes = std::vector<std::byte>;

// Writes the lowest `size` bytes of the value, least significant first, as RIFF requires: 0x1234
// with size 2 becomes 34 12.
void Put(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    }
}

void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::byte>(tag[i]));
    }
}

// The size field holds the body's real length, while an odd body gets a padding byte that is not
// counted. A 3-byte body takes 4 + 4 + 3 + 1 = 12 bytes with size 3.
void PutChunk(Bytes& out, const char* tag, const Bytes& body) {
    PutTag(out, tag);
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) {
        out.push_back(std::byte{0});
    }
}

// The defaults describe a valid mono 16-bit PCM format, so a test changes only the field it is
// about.
struct Format {
    std::uint32_t Tag = 1;
    std::uint32_t Channels = 1;
    std::uint32_t Rate = 22050;
    std::uint32_t Bits = 16;
    std::uint32_t BlockAlign = 0;  // 0: derived from channels and bits
};

Bytes FormatBody(const Format& f) {
    Bytes body;
    // Bytes per frame: 2 channels of 16 bits give 4. An explicit BlockAlign replaces this, and the
    // byte rate below follows it.
    const std::uint32_t align = f.BlockAlign != 0 ? f.BlockAlign : f.Channels * f.Bits / 8;
    Put(body, f.Tag, 2);
    Put(body, f.Channels, 2);
    Put(body, f.Rate, 4);
    Put(body, f.Rate * align, 4);
    Put(body, align, 2);
    Put(body, f.Bits, 2);
    return body;
}

Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes inner;
    PutTag(inner, "WAVE");
    for (const auto& [tag, body] : chunks) {
        PutChunk(inner, tag, body);
    }
    Bytes file;
    PutTag(file, "RIFF");
    // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of tag and size in front of
    // them.
    Put(file, static_cast<std::uint32_t>(inner.size()), 4);
    file.insert(file.end(), inner.begin(), inner.end());
    return file;
}

Bytes Samples16(const std::vector<std::int16_t>& samples) {
    Bytes body;
    for (std::int16_t s : samples) {
        // The cast keeps the bit pattern of negative samples: -2 is written as FE FF.
        Put(body, static_cast<std::uint16_t>(s), 2);
    }
    return body;
}

// Returns the reason of the LoadError. A file that loads gives "(no error)", so a comparison with
// an expected reason then fails with readable text.
std::string ErrorOf(const Bytes& bytes) {
    try {
        (void)AudioClip::ReadWav("bad.wav", bytes);
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "bad.wav");
        return e.Reason();
    }
    return "(no error)";
}

TEST(AudioClipWav, ReadsSixteenBitStereoWithPaddedChunksBeforeTheData) {
    Format stereo;
    stereo.Channels = 2;
    stereo.Rate = 11025;
    // Three bytes force a padding byte, so a reader that skipped only the stated size would look
    // for "fmt " one byte too early.
    const Bytes odd{std::byte{'a'}, std::byte{'b'}, std::byte{'c'}};
    const Bytes file = Riff({{"LIST", odd},
                             {"fmt ", FormatBody(stereo)},
                             {"data", Samples16({-32768, 32767, 1, -2, 300, -300})}});
    const auto clip = AudioClip::ReadWav("Audio/music.wav", file);
    EXPECT_EQ(clip->Name(), "music");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 11025);
    // Samples counts frames: six values in two channels are 3. Length follows from frames over
    // rate, while Data holds the interleaved values.
    EXPECT_EQ(clip->Samples(), 3);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 11025.0f);
    EXPECT_EQ(clip->Data(), (std::vector<std::int16_t>{-32768, 32767, 1, -2, 300, -300}));
}

TEST(AudioClipWav, WidensUnsignedEightBitSamplesAndDropsAPartialFrame) {
    Format eight;
    eight.Bits = 8;
    eight.Channels = 2;
    // With 2 bytes per frame, five bytes make two whole frames and the last byte is dropped.
    const Bytes data{std::byte{0}, std::byte{128}, std::byte{255}, std::byte{64}, std::byte{9}};
    const auto clip =
        AudioClip::ReadWav("eight.wav", Riff({{"fmt ", FormatBody(eight)}, {"data", data}}));
    // Eight-bit samples are unsigned around 128 and widen as (b - 128) * 256: 0 gives -32768, 128
    // gives 0, 255 gives 32512 and 64 gives -16384.
    EXPECT_EQ(clip->Data(), (std::vector<std::int16_t>{-32768, 0, 127 * 256, -64 * 256}));
}

TEST(AudioClipWav, AcceptsExtensiblePcm) {
    Format extensible;
    // This tag says that the real format is given by the sub-format further on, which begins at
    // byte 24 of the chunk: 16 basic bytes plus 2 + 2 + 4.
    extensible.Tag = 0xFFFE;
    Bytes body = FormatBody(extensible);
    Put(body, 22, 2);  // extension size
    Put(body, 16, 2);  // valid bits
    Put(body, 4, 4);   // channel mask
    Put(body, 1, 2);   // sub-format: PCM ...
    body.resize(40);   // ... and the rest of its GUID
    const auto clip =
        AudioClip::ReadWav("x.wav", Riff({{"fmt ", body}, {"data", Samples16({5, 6})}}));
    EXPECT_EQ(clip->Samples(), 2);
}

TEST(AudioClipWav, MalformedFilesGiveAClearError) {
    const Bytes samples = Samples16({1, 2, 3, 4});
    auto withFormat = [&](Format f) { return Riff({{"fmt ", FormatBody(f)}, {"data", samples}}); };
    Bytes truncated = Riff({{"fmt ", FormatBody({})}, {"data", samples}});
    // The data chunk still states 8 bytes, but only 5 are left.
    truncated.resize(truncated.size() - 3);
    Bytes notWave = withFormat({});
    // Bytes 8 to 11 hold the form type, after the RIFF tag and size. Four bytes are copied,
    // without the terminator.
    std::memcpy(&notWave[8], "AVI ", 4);

    // Each row breaks one thing and leaves the rest consistent. The 32-bit format 3, for example,
    // still has a matching block align, so the format tag is what gets refused. A single data byte
    // is less than one 2-byte frame and counts as no samples. Reasons are compared in full, so a
    // change of wording in the reader has to be made here too.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "not a RIFF/WAVE file"},
        {notWave, "not a RIFF/WAVE file"},
        {truncated, "chunk \"data\" runs past the end"},
        {Riff({{"data", samples}}), "no \"fmt \" chunk"},
        {Riff({{"fmt ", FormatBody({})}}), "no \"data\" chunk"},
        {Riff({{"fmt ", Bytes(10)}, {"data", samples}}), "the \"fmt \" chunk is too short"},
        {withFormat({.Tag = 3, .Bits = 32}), "format 3 is not PCM"},
        {withFormat({.Channels = 3}), "3 channels (1 or 2 supported)"},
        {withFormat({.Bits = 24}), "24-bit samples (8 or 16 supported)"},
        {withFormat({.Rate = 0}), "sample rate 0 Hz is out of range"},
        {withFormat({.BlockAlign = 7}), "block align 7 does not match the format"},
        {Riff({{"fmt ", FormatBody({})}, {"data", Bytes(1)}}),
         "the \"data\" chunk holds no samples"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_EQ(ErrorOf(bytes), reason);
    }
}

TEST(AudioClipWav, EveryTruncationOrCorruptionIsReadOrRefusedNeverACrash) {
    const Bytes file = Riff({{"fmt ", FormatBody({})}, {"data", Samples16({1, 2, 3, 4, 5})}});
    // Runs from the empty file to the complete one, so cuts fall inside each header and body.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        try {
            (void)AudioClip::ReadWav("cut.wav", prefix);
        } catch (const LoadError&) {
        }
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        Bytes corrupt = file;
        // In a size field this makes huge lengths: with its top byte at 0xFF, the data size 10
        // becomes 0xFF00000A. Adding such a size to an offset must not wrap past the bounds check.
        corrupt[i] = std::byte{0xFF};
        try {
            (void)AudioClip::ReadWav("corrupt.wav", corrupt);
        } catch (const LoadError&) {
        }
    }
}

TEST(AudioClipWav, LoadsFromAFileAndNamesAMissingOne) {
    test::TemporaryDirectory folder;
    const auto path = folder.Path() / "chirp.wav";
    const Bytes file = Riff({{"fmt ", FormatBody({})}, {"data", Samples16({7, 8})}});
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    // Output is buffered, so the file must be closed before it is loaded.
    std::fclose(out);
    EXPECT_EQ(AudioClip::LoadWav(path)->Data(), (std::vector<std::int16_t>{7, 8}));

    const auto missing = folder.Path() / "none.wav";
    try {
        (void)AudioClip::LoadWav(missing);
        ADD_FAILURE() << "a missing file loaded";
    } catch (const LoadError& e) {
        // LoadWav reports the path it was given, while ReadWav in the tests above reports the name
        // passed along with the bytes.
        EXPECT_EQ(e.File(), missing.string());
    }
}

}  // namespace
}  // namespace mm
