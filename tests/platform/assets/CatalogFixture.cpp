/*
 * Builds the content that catalogue tests read: small local and remote files, made in memory where
 * they are binary, and a JSON index over them. Setup writes the files before the index, because
 * writing the index also makes the catalogue over it. Tests may then rewrite files, replace the
 * index or make another catalogue with changed settings.
 */
#include "tests/platform/assets/CatalogFixture.h"

#include <fstream>

namespace assets::testing {
namespace {

// PNG stores its numbers high byte first: 13 becomes 00 00 00 0D.
void PutBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}
// WAV stores its numbers low byte first: 8000, which is 1F40 in hex, becomes 40 1F 00 00 at width
// 4. The width may be at most 4, the size of the value.
void PutLittleEndian(std::string& out, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Writes the signature and the header chunk, with no pixel data: enough for a reader that wants
// just the width and height.
std::string CatalogTest::Png(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1A\n", 8);
    PutBigEndian(png, 13);
    png += "IHDR";
    PutBigEndian(png, width);
    PutBigEndian(png, height);
    // The length is given because the text holds zero bytes, at which a plain conversion would
    // stop. With two 4-byte sizes these five make up the 13 announced above.
    png += std::string("\x08\x02\x00\x00\x00", 5);
    PutBigEndian(png, 0);  // the checksum is not read
    return png;
}

std::string CatalogTest::Wav(std::uint32_t frequency, std::uint32_t samples) {
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header plus samples, less 8.
    // Wav(1000, 500) is 544 bytes long.
    PutLittleEndian(wav, 36 + samples, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);          // PCM
    PutLittleEndian(wav, 1, 2);          // mono
    PutLittleEndian(wav, frequency, 4);  // samples a second
    PutLittleEndian(wav, frequency, 4);  // bytes a second
    PutLittleEndian(wav, 1, 2);          // block
    PutLittleEndian(wav, 8, 2);          // bits
    wav += "data";
    PutLittleEndian(wav, samples, 4);
    // Unsigned 8-bit sound has its middle, silence, at 0x80.
    wav += std::string(samples, '\x80');
    return wav;
}

void CatalogTest::SetUp() {
    // The engine comes first, since the content root lies in its data folder.
    EngineTest::SetUp();
    WriteFile("local/Greeting.txt", "Welcome to the club.");
    WriteFile("local/Emblem.png", Png(2, 3));
    WriteFile("local/Clip.wav", Wav(8000, 4000));
    WriteFile(
        "local/Mannequin.json",
        R"({"Name": "Mannequin", "Children": [{"Name": "Body", "Children": [{"Name": "Head"}]}, {"Name": "Stand"}]})");
    WriteFile("remote/story/One.txt", std::string(kStoryOne, '1'));
    WriteFile("remote/story/Two.txt", std::string(kStoryTwo, '2'));
    const std::string voice = Wav(1000, 500);
    // Taken from the bytes themselves, so the size in the index cannot drift from the file. The
    // story sizes are typed into the index and must match the two constants.
    voiceSize_ = static_cast<std::int64_t>(voice.size());
    WriteFile("remote/voice/Hello.wav", voice);
    WriteIndex(R"({
        "RemoteFolder": "remote",
        "Assets": {
            "Local/Greeting": {"Type": "Text", "Path": "local/Greeting.txt"},
            "Local/Emblem": {"Type": "Texture", "Path": "local/Emblem.png"},
            "Local/Clip": {"Type": "AudioClip", "Path": "local/Clip.wav"},
            "Local/Mannequin": {"Type": "Object", "Path": "local/Mannequin.json"},
            "Story/One": {"Type": "Text", "Path": "story/One.txt", "Remote": true, "Size": 20},
            "Story/Two": {"Type": "Text", "Path": "story/Two.txt", "Remote": true, "Size": 25},
            "Voice/Hello": {"Type": "AudioClip", "Path": "voice/Hello.wav", "Remote": true, "Size": )" +
               std::to_string(voiceSize_) + R"(}
        },
        "Labels": {
            "Story": ["Story/One", "Story/Two"],
            "Voice": ["Voice/Hello"],
            "Both": ["Story/Two", "Voice/Hello"],
            "Local": ["Local/Greeting"]
        }
    })");
}

void CatalogTest::TearDown() {
    // The catalogue goes before the engine it runs in.
    catalog_.reset();
    EngineTest::TearDown();
}

void CatalogTest::WriteFile(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto file = Root() / relative;
    std::filesystem::create_directories(file.parent_path());
    // An existing file is replaced whole. The stream closes on return, so the bytes can be read
    // right after the call.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CatalogSettings CatalogTest::Settings() const {
    CatalogSettings settings;
    settings.ContentRoot = Root();
    settings.Index = "catalog.json";
    return settings;
}

void CatalogTest::WriteIndex(std::string_view json) {
    WriteFile("catalog.json", json);
    // The new catalogue has default settings; a test that wants others calls MakeCatalog
    // afterwards.
    MakeCatalog(Settings());
}

void CatalogTest::MakeCatalog(CatalogSettings settings) {
    // The old catalogue is destroyed before the new one is built, so the two do not exist side by
    // side.
    catalog_.reset();
    catalog_ = std::make_unique<Catalog>(std::move(settings));
}

}  // namespace assets::testing
