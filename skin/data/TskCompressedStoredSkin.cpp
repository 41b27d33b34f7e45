/*
 * Fills the compressed block of a stored skin and inflates it again. Packing reads a skin.ini,
 * loads the pictures it names from the same folder, joins them with the text into one package and
 * compresses that; importing copies a ready block out of a file behind a small header. Both work
 * on the single member block_, which DecompressTo later inflates without changing it.
 */
#include "TskCompressedStoredSkin.h"

#include "SkinFiles.h"
#include "SkinPackage.h"

#include "platform/gfx/Bmp.h"
#include "platform/ini/IniSyntax.h"

#include <fstream>
#include <iterator>

namespace skin {

namespace {

std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some systems a directory opens like a file, so it is refused by a test of its own.
    if (!in || std::filesystem::is_directory(path, ec))
        throw SkinError("Cannot open file \"" + path.string() + "\"");
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw SkinError("Cannot read file \"" + path.string() + "\"");
    return data;
}

Bitmap loadNamedPicture(const std::filesystem::path& folder, const std::string& name) {
    return name.empty() ? Bitmap() : platform::gfx::loadBmpFile(FindSkinFile(folder, name));
}

} // namespace

std::vector<std::uint8_t> TskCompressedStoredSkin::DecompressTo() const {
    return InflateSkinBlock(block_);
}

bool TskCompressedStoredSkin::PackSkinFile(const std::filesystem::path& skinIni) {
    std::vector<std::uint8_t> file = readWholeFile(skinIni);
    // The text is only a view into the bytes of file, which must stay alive and unchanged until
    // the lines are copied below.
    std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    IniText ini(text);
    if (!IsValidSkinIni(ini)) return false;
    const auto folder = skinIni.parent_path();
    SkinPackage package;
    package.Picture = loadNamedPicture(folder, ini.readString("PICTURES", "picture", ""));
    package.InActivePicture = loadNamedPicture(folder, ini.readString("PICTURES", "inactivepicture", ""));
    package.MaskPicture = loadNamedPicture(folder, ini.readString("PICTURES", "mask", ""));
    for (const auto& name : ReadSkinList(ini, "PICTURES", "activepictures"))
        package.ActivePictures.push_back(platform::gfx::loadBmpFile(FindSkinFile(folder, name)));
    for (const auto& line : platform::ini::splitLines(text))
        package.Text.append(line).append("\r\n");
    // The block is replaced last, so an error in any earlier step keeps the previous one.
    block_ = CompressSkinBlock(BuildSkinPackage(package));
    return true;
}

void TskCompressedStoredSkin::ImportCompressedFile(const std::filesystem::path& path) {
    // Unlike packing, importing drops the old block first, so a failure leaves it empty.
    block_.clear();
    std::vector<std::uint8_t> file = readWholeFile(path);
    auto int32At = [&](std::size_t at) {
        if (file.size() < at + 4) throw SkinError("Compressed skin file is cut short");
        // Little-endian; the top byte is shifted unsigned because it can reach the sign bit.
        return static_cast<std::int32_t>(file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) |
                                         (std::uint32_t(file[at + 3]) << 24));
    };
    if (int32At(0) > kSkinPackageVersion) return;
    std::int32_t size = int32At(4);
    // Reading the size has proved that the file holds 8 bytes, so the subtraction cannot wrap.
    // Bytes beyond the stated size are ignored.
    if (size < 0 || static_cast<std::size_t>(size) > file.size() - 8)
        throw SkinError("Compressed skin file has an invalid size");
    block_.assign(file.begin() + 8, file.begin() + 8 + size);
}

} // namespace skin
