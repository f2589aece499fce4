#include "exports.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <optional>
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
// The record of type T at `offset` of `image`, copied out: a record may stand at any offset of the
// bytes read, where a reference to it could be misaligned.
template <class T>
T Record(const std::vector<char>& image, size_t offset, const std::string& path) {
    if (offset > image.size() || image.size() - offset < sizeof(T)) throw std::runtime_error(path + " is truncated or not an ELF object");
    T record;
    std::memcpy(&record, image.data() + offset, sizeof(T));
    return record;
}

// The section headers and the symbols are records of the size the object's class fixes. An object
// that says another size is refused: read at the size it says, every record after the first would
// be misread; read at the class's, what it says would be ignored.
void RequireEntrySize(uint64_t size, size_t record, const char* what, const std::string& path) {
    if (size != record)
        throw std::runtime_error(path + " has " + what + " of " + std::to_string(size) + " bytes, where a 64-bit ELF object's are " +
                                 std::to_string(record));
}
}  // namespace

// Reads the ELF header, the section headers and the dynamic symbol table only: a library built with
// debug information is large, and the names of its exports are a few kilobytes of it. An object has
// one dynamic symbol table; one that says it has more is refused, as it could make each read again.
std::vector<std::string> ExportedFunctions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::streamoff end = in.seekg(0, std::ios::end).tellg();
    if (end < 0) throw std::runtime_error("cannot read " + path);
    const auto length = static_cast<uint64_t>(end);
    const auto eh = Record<Elf64_Ehdr>(ReadAt(in, length, 0, sizeof(Elf64_Ehdr), path), 0, path);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF object");
    RequireEntrySize(eh.e_shentsize, sizeof(Elf64_Shdr), "section headers", path);
    const std::vector<char> sections = ReadAt(in, length, eh.e_shoff, uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr), path);
    const auto header = [&](uint64_t index) { return Record<Elf64_Shdr>(sections, static_cast<size_t>(index) * sizeof(Elf64_Shdr), path); };
    std::optional<Elf64_Shdr> table;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr sh = header(i);
        if (sh.sh_type != SHT_DYNSYM) continue;
        if (table) throw std::runtime_error(path + " has more than one dynamic symbol table");
        table = sh;
    }
    // A table whose entries have no size holds no records to read.
    if (!table || table->sh_entsize == 0) return {};
    RequireEntrySize(table->sh_entsize, sizeof(Elf64_Sym), "dynamic symbols", path);
    const Elf64_Shdr strings = header(table->sh_link);
    const std::vector<char> symbols = ReadAt(in, length, table->sh_offset, table->sh_size, path);
    const std::vector<char> text = ReadAt(in, length, strings.sh_offset, strings.sh_size, path);
    // Where each exported name starts, each place once: symbols that share a name are read once.
    std::vector<size_t> starts;
    for (size_t k = 0; k < table->sh_size / sizeof(Elf64_Sym); ++k) {
        const auto sym = Record<Elf64_Sym>(symbols, k * sizeof(Elf64_Sym), path);
        if (sym.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(sym.st_info) != STT_FUNC) continue;
        if (ELF64_ST_BIND(sym.st_info) != STB_GLOBAL && ELF64_ST_BIND(sym.st_info) != STB_WEAK) continue;
        if (sym.st_name >= text.size()) throw std::runtime_error(path + " has a symbol name outside its string table");
        starts.push_back(sym.st_name);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // Names may share their ends (a name at each byte of one long text): more bytes of names than the
    // object holds are refused before any is made.
    std::vector<size_t> lengths;
    uint64_t total = 0;
    for (const size_t at : starts) {
        lengths.push_back(strnlen(text.data() + at, text.size() - at));
        total += lengths.back();
        if (total > length) throw std::runtime_error(path + " names its symbols in more bytes than it holds");
    }
    std::vector<std::string> names;
    for (size_t k = 0; k < starts.size(); ++k) names.emplace_back(text.data() + starts[k], lengths[k]);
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
