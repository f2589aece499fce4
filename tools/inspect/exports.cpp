#include "exports.h"

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace inspect {

namespace {
template <class T>
const T& At(const std::vector<char>& image, size_t offset, const std::string& path) {
    if (offset > image.size() || image.size() - offset < sizeof(T)) throw std::runtime_error(path + " is truncated or not an ELF object");
    return *reinterpret_cast<const T*>(image.data() + offset);
}
}  // namespace

std::vector<std::string> ExportedFunctions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto& eh = At<Elf64_Ehdr>(image, 0, path);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF object");
    std::vector<std::string> names;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        const auto& sh = At<Elf64_Shdr>(image, eh.e_shoff + static_cast<size_t>(i) * eh.e_shentsize, path);
        if (sh.sh_type != SHT_DYNSYM || sh.sh_entsize == 0) continue;
        const auto& strings = At<Elf64_Shdr>(image, eh.e_shoff + static_cast<size_t>(sh.sh_link) * eh.e_shentsize, path);
        for (size_t k = 0; k < sh.sh_size / sh.sh_entsize; ++k) {
            const auto& sym = At<Elf64_Sym>(image, sh.sh_offset + k * sh.sh_entsize, path);
            if (sym.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(sym.st_info) != STT_FUNC) continue;
            if (ELF64_ST_BIND(sym.st_info) != STB_GLOBAL && ELF64_ST_BIND(sym.st_info) != STB_WEAK) continue;
            size_t at = strings.sh_offset + sym.st_name;
            if (at >= image.size()) throw std::runtime_error(path + " has a symbol name outside its string table");
            const char* name = image.data() + at;
            names.emplace_back(name, strnlen(name, image.size() - at));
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
