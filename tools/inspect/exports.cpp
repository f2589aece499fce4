#include "exports.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace inspect {

namespace {
// Reads `size` bytes at `offset` of the object, `length` bytes long. A part that reaches past the end
// means a truncated object, refused before any room is made for it: a header may claim gigabytes.
std::vector<char> ReadAt(std::ifstream& in, uint64_t length, uint64_t offset, uint64_t size, const std::string& path) {
    if (offset > length || size > length - offset) throw std::runtime_error(path + " is truncated or not an ELF object");
    std::vector<char> bytes(static_cast<size_t>(size));
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw std::runtime_error(path + " is truncated or not an ELF object");
    return bytes;
}
template <class T>
const T& At(const std::vector<char>& image, size_t offset, const std::string& path) {
    if (offset > image.size() || image.size() - offset < sizeof(T)) throw std::runtime_error(path + " is truncated or not an ELF object");
    return *reinterpret_cast<const T*>(image.data() + offset);
}
}  // namespace

// Reads the ELF header, the section headers and the dynamic symbol tables only: a library built
// with debug information is large, and the names of its exports are a few kilobytes of it.
std::vector<std::string> ExportedFunctions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::streamoff end = in.seekg(0, std::ios::end).tellg();
    if (end < 0) throw std::runtime_error("cannot read " + path);
    const auto length = static_cast<uint64_t>(end);
    const std::vector<char> header = ReadAt(in, length, 0, sizeof(Elf64_Ehdr), path);
    const auto& eh = At<Elf64_Ehdr>(header, 0, path);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF object");
    if (eh.e_shentsize < sizeof(Elf64_Shdr)) throw std::runtime_error(path + " is truncated or not an ELF object");
    const std::vector<char> sections = ReadAt(in, length, eh.e_shoff, static_cast<uint64_t>(eh.e_shnum) * eh.e_shentsize, path);
    std::vector<std::string> names;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        const auto& sh = At<Elf64_Shdr>(sections, static_cast<size_t>(i) * eh.e_shentsize, path);
        if (sh.sh_type != SHT_DYNSYM || sh.sh_entsize == 0) continue;
        const auto& strings = At<Elf64_Shdr>(sections, static_cast<size_t>(sh.sh_link) * eh.e_shentsize, path);
        const std::vector<char> symbols = ReadAt(in, length, sh.sh_offset, sh.sh_size, path);
        const std::vector<char> text = ReadAt(in, length, strings.sh_offset, strings.sh_size, path);
        for (size_t k = 0; k < sh.sh_size / sh.sh_entsize; ++k) {
            const auto& sym = At<Elf64_Sym>(symbols, k * sh.sh_entsize, path);
            if (sym.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(sym.st_info) != STT_FUNC) continue;
            if (ELF64_ST_BIND(sym.st_info) != STB_GLOBAL && ELF64_ST_BIND(sym.st_info) != STB_WEAK) continue;
            const size_t at = sym.st_name;
            if (at >= text.size()) throw std::runtime_error(path + " has a symbol name outside its string table");
            const char* name = text.data() + at;
            names.emplace_back(name, strnlen(name, text.size() - at));
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> FactoryTypes(const std::string& path) {
    static const std::string suffix = "Factory";
    std::vector<std::string> types;
    for (const auto& n : ExportedFunctions(path))
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            n.find(':') == std::string::npos && n.rfind("_Z", 0) != 0)
            types.push_back(n.substr(0, n.size() - suffix.size()));
    std::sort(types.begin(), types.end());
    return types;
}

}  // namespace inspect
