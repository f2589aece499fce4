// The inspector's reading of a library's exports (for --list and the tests' catalogues) over small
// shared-object images made here: the functions a library exports, the factories among them, and
// each check of an image that is cut short or does not hold what it says, on both sides of its bound.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "exports.h"
#include "support/tool_run.h"

namespace exports_test {

struct Symbol {
    std::string name;
    unsigned char type = STT_FUNC;
    unsigned char bind = STB_GLOBAL;
    Elf64_Section section = 1;  // SHN_UNDEF for one the library imports
};

// An image of a shared object holding what the reading needs: the ELF header, a string table, a
// dynamic symbol table (a null symbol first) and the section headers (a null one, the symbols', the
// strings'), laid out in that order.
struct Image {
    Elf64_Ehdr header{};
    std::string strings{'\0'};
    std::vector<Elf64_Sym> symbols{Elf64_Sym{}};
    Elf64_Shdr sections[3]{};
    // Where each part is laid out, whatever the headers are changed to say.
    size_t stringsAt = sizeof(Elf64_Ehdr), symbolsAt = 0, sectionsAt = 0;

    explicit Image(const std::vector<Symbol>& exported) {
        for (const Symbol& s : exported) {
            Elf64_Sym e{};
            e.st_name = static_cast<Elf64_Word>(strings.size());
            e.st_info = static_cast<unsigned char>(ELF64_ST_INFO(s.bind, s.type));
            e.st_shndx = s.section;
            symbols.push_back(e);
            strings += s.name + '\0';
        }
        std::memcpy(header.e_ident, ELFMAG, SELFMAG);
        header.e_ident[EI_CLASS] = ELFCLASS64;
        header.e_ident[EI_DATA] = ELFDATA2LSB;
        header.e_ident[EI_VERSION] = EV_CURRENT;
        header.e_ehsize = sizeof(Elf64_Ehdr);
        symbolsAt = (stringsAt + strings.size() + 7) / 8 * 8;
        sectionsAt = symbolsAt + symbols.size() * sizeof(Elf64_Sym);
        header.e_shoff = sectionsAt;
        header.e_shentsize = sizeof(Elf64_Shdr);
        header.e_shnum = 3;
        sections[1].sh_type = SHT_DYNSYM;
        sections[1].sh_offset = symbolsAt;
        sections[1].sh_size = symbols.size() * sizeof(Elf64_Sym);
        sections[1].sh_entsize = sizeof(Elf64_Sym);
        sections[1].sh_link = 2;
        sections[2].sh_type = SHT_STRTAB;
        sections[2].sh_offset = stringsAt;
        sections[2].sh_size = strings.size();
    }

    std::string Bytes() const {
        std::string out(sectionsAt + sizeof sections, '\0');
        std::memcpy(out.data(), &header, sizeof header);
        std::memcpy(out.data() + stringsAt, strings.data(), strings.size());
        std::memcpy(out.data() + symbolsAt, symbols.data(), symbols.size() * sizeof(Elf64_Sym));
        std::memcpy(out.data() + sectionsAt, sections, sizeof sections);
        return out;
    }
};

std::string Write(const std::string& bytes) {
    const std::string path = kt::OwnFile("exports_image.so");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// What reading the exports of the image gives: the names, or the error told.
std::vector<std::string> Exported(const std::string& bytes) { return inspect::ExportedFunctions(Write(bytes)); }
std::string Refusal(const std::string& bytes) {
    const std::string path = Write(bytes);
    try {
        inspect::ExportedFunctions(path);
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        return what.rfind(path, 0) == 0 ? "IMAGE" + what.substr(path.size()) : what;
    }
    return "(read)";
}

const std::vector<Symbol> kLibrary = {
    {"STAGEFactory"},
    {"STAGEFactory"},                        // twice: once in the list
    {"WEAKFactory", STT_FUNC, STB_WEAK},     // a weak definition is exported too
    {"Factory"},                             // no type before the suffix
    {"_ZTV12STAGEFactory"},                  // a mangled name
    {"kestrel::StageFactory"},               // a demangled one
    {"HIDDENFactory", STT_FUNC, STB_LOCAL},  // not exported
    {"TABLEFactory", STT_OBJECT},            // data
    {"IMPORTEDFactory", STT_FUNC, STB_GLOBAL, SHN_UNDEF},
    {"Zeta"},
};

TEST(InspectorExports, TheExportedFunctionsAndTheFactoriesAmongThem) {
    const Image image(kLibrary);
    EXPECT_EQ(Exported(image.Bytes()),
              (std::vector<std::string>{"Factory", "STAGEFactory", "WEAKFactory", "Zeta", "_ZTV12STAGEFactory", "kestrel::StageFactory"}));
    EXPECT_EQ(inspect::FactoryTypes(Write(image.Bytes())), (std::vector<std::string>{"STAGE", "WEAK"}));
}

TEST(InspectorExports, AnImageCutShortOrHoldingLessThanItSaysIsRefusedInOneLine) {
    const std::string truncated = "IMAGE is truncated or not an ELF object";
    const struct {
        const char* what;
        std::function<void(Image&)> change;
        std::string refusal;
    } cases[] = {
        {"another magic", [](Image& i) { i.header.e_ident[EI_MAG1] = 'X'; }, "IMAGE is not a 64-bit ELF object"},
        {"32 bits", [](Image& i) { i.header.e_ident[EI_CLASS] = ELFCLASS32; }, "IMAGE is not a 64-bit ELF object"},
        // Entries of another size than the class fixes are refused, larger or smaller: read at the
        // stride said, the records would be misaligned and misread.
        {"section headers smaller than they are", [](Image& i) { i.header.e_shentsize = sizeof(Elf64_Shdr) - 1; },
         "IMAGE has section headers of 63 bytes, where a 64-bit ELF object's are 64"},
        {"section headers one byte larger", [](Image& i) { i.header.e_shentsize = sizeof(Elf64_Shdr) + 1; },
         "IMAGE has section headers of 65 bytes, where a 64-bit ELF object's are 64"},
        {"section headers of 68 bytes", [](Image& i) { i.header.e_shentsize = 68; },
         "IMAGE has section headers of 68 bytes, where a 64-bit ELF object's are 64"},
        {"section headers of two in one", [](Image& i) { i.header.e_shentsize = 2 * sizeof(Elf64_Shdr); },
         "IMAGE has section headers of 128 bytes, where a 64-bit ELF object's are 64"},
        {"symbols one byte smaller", [](Image& i) { i.sections[1].sh_entsize = sizeof(Elf64_Sym) - 1; },
         "IMAGE has dynamic symbols of 23 bytes, where a 64-bit ELF object's are 24"},
        {"symbols one byte larger", [](Image& i) { i.sections[1].sh_entsize = sizeof(Elf64_Sym) + 1; },
         "IMAGE has dynamic symbols of 25 bytes, where a 64-bit ELF object's are 24"},
        {"symbols of 28 bytes", [](Image& i) { i.sections[1].sh_entsize = 28; },
         "IMAGE has dynamic symbols of 28 bytes, where a 64-bit ELF object's are 24"},
        {"symbols of 16 bytes", [](Image& i) { i.sections[1].sh_entsize = 16; },
         "IMAGE has dynamic symbols of 16 bytes, where a 64-bit ELF object's are 24"},
        {"symbols of 4 GiB and 24 bytes", [](Image& i) { i.sections[1].sh_entsize = (uint64_t{1} << 32) + sizeof(Elf64_Sym); },
         "IMAGE has dynamic symbols of 4294967320 bytes, where a 64-bit ELF object's are 24"},
        {"one section header more than the file", [](Image& i) { i.header.e_shnum = 4; }, truncated},
        {"the strings' header just past the last", [](Image& i) { i.sections[1].sh_link = 3; }, truncated},
        {"the strings' header far past it", [](Image& i) { i.sections[1].sh_link = 1000; }, truncated},
        {"symbols past the end of the file", [](Image& i) { i.sections[1].sh_offset = i.header.e_shoff; }, truncated},
        {"a table of more than 4 GiB", [](Image& i) { i.sections[1].sh_size = (uint64_t{1} << 32) + sizeof(Elf64_Sym); }, truncated},
        // Whole records only: a table one byte short of its last record reads the others.
        {"a table one byte short of its last symbol", [](Image& i) { i.sections[1].sh_size -= 1; }, "(read)"},
        {"a name at the end of the strings", [](Image& i) { i.symbols.back().st_name = static_cast<Elf64_Word>(i.strings.size()); },
         "IMAGE has a symbol name outside its string table"},
        {"a name far past it", [](Image& i) { i.symbols.back().st_name = 1u << 30; }, "IMAGE has a symbol name outside its string table"},
        // Read: the last byte of the strings starts an empty name, and a table of symbols of no size
        // is not read.
        {"a name at the last byte", [](Image& i) { i.symbols.back().st_name = static_cast<Elf64_Word>(i.strings.size() - 1); }, "(read)"},
        {"symbols of no size", [](Image& i) { i.sections[1].sh_entsize = 0; }, "(read)"},
        {"no section headers, said to be smaller than one", [](Image& i) { i.header.e_shnum = 0, i.header.e_shentsize = 0; },
         "IMAGE has section headers of 0 bytes, where a 64-bit ELF object's are 64"},
        {"no section headers", [](Image& i) { i.header.e_shnum = 0; }, "(read)"},
        {"no section headers, at the end of the file", [](Image& i) { i.header.e_shnum = 0, i.header.e_shoff = i.Bytes().size(); },
         "(read)"},
        {"no section headers, one byte past it", [](Image& i) { i.header.e_shnum = 0, i.header.e_shoff = i.Bytes().size() + 1; },
         truncated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image(kLibrary);
        c.change(image);
        EXPECT_EQ(Refusal(image.Bytes()), c.refusal);
    }
    EXPECT_EQ(Refusal(Image(kLibrary).Bytes().substr(0, sizeof(Elf64_Ehdr) - 1)), truncated);
    EXPECT_EQ(Refusal(""), truncated);
    EXPECT_THROW(inspect::ExportedFunctions("/nonexistent/libKestrel51.so"), std::runtime_error);
    // Nor is a file whose end cannot be found (the text of this process's mappings).
    try {
        inspect::ExportedFunctions("/proc/self/maps");
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read /proc/self/maps");
    }
}

// A string table whose last name has no end is read to the table's end, and no further.
TEST(InspectorExports, ANameWithoutItsEndEndsWithTheStrings) {
    Image image({{"A"}, {"LASTFactory"}});
    image.sections[2].sh_size -= 1;  // the table ends before the last name's NUL
    EXPECT_EQ(Exported(image.Bytes()), (std::vector<std::string>{"A", "LASTFactory"}));
}

// The image's bytes with its section headers moved to the end, and `more` headers after its own that
// say the same as its symbols' header.
std::string WithMoreSymbolTables(const Image& image, size_t more) {
    std::string bytes = image.Bytes();
    Elf64_Ehdr header = image.header;
    header.e_shoff = bytes.size();
    header.e_shnum = static_cast<Elf64_Half>(3 + more);
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.sections), sizeof image.sections);
    for (size_t k = 0; k < more; ++k) bytes.append(reinterpret_cast<const char*>(&image.sections[1]), sizeof(Elf64_Shdr));
    return bytes;
}

// An object has one dynamic symbol table, and the reading reads it once: an image saying it has
// more is refused, however many it says and however large the one table is, before any is read.
TEST(InspectorExports, OneDynamicSymbolTableIsReadAndAnImageSayingItHasMoreIsRefused) {
    std::vector<Symbol> many;
    for (int k = 0; many.size() * sizeof(Elf64_Sym) < (size_t{1} << 20); ++k) many.push_back({"F" + std::to_string(k)});
    const Image large(many);
    EXPECT_EQ(Exported(WithMoreSymbolTables(large, 0)).size(), many.size());
    const std::string refused = "IMAGE has more than one dynamic symbol table";
    for (const size_t more : {1, 1000, 10000}) {
        SCOPED_TRACE(more);
        EXPECT_EQ(Refusal(WithMoreSymbolTables(large, more)), refused);
    }
    // A second table of no entries is refused too, before or after the one read.
    Image empty(kLibrary);
    const std::string bytes = WithMoreSymbolTables(empty, 1);
    for (const uint64_t at : {sizeof(Elf64_Shdr), 3 * sizeof(Elf64_Shdr)}) {
        std::string changed = bytes;
        const uint64_t zero = 0;
        std::memcpy(changed.data() + empty.Bytes().size() + at + offsetof(Elf64_Shdr, sh_entsize), &zero, sizeof zero);
        EXPECT_EQ(Refusal(changed), refused) << at;
    }
}

// Names at each byte of one long name are as many names as places, and more bytes of names than the
// object holds are refused: 100 names at the first 100 bytes of a 4,000-byte name, 395,050 bytes in
// all (4,000 + 3,999 + ... + 3,901), read from an object of that size and refused from one a byte shorter.
TEST(InspectorExports, NamesSharingTheirEndsAreReadUpToTheBytesTheObjectHolds) {
    std::vector<Symbol> symbols{{std::string(4000, 'A')}};
    symbols.resize(100, Symbol{"X"});
    Image image(symbols);
    for (size_t k = 1; k < image.symbols.size(); ++k) image.symbols[k].st_name = static_cast<Elf64_Word>(k);
    const size_t total = 395050;
    std::string bytes = image.Bytes();
    ASSERT_LT(bytes.size(), total);
    bytes.resize(total, '\0');
    const std::vector<std::string> names = Exported(bytes);
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), std::string(3901, 'A'));
    EXPECT_EQ(names.back(), std::string(4000, 'A'));
    bytes.resize(total - 1);
    EXPECT_EQ(Refusal(bytes), "IMAGE names its symbols in more bytes than it holds");
    // Symbols that share one place share its name, which counts once: 4,000 bytes of an object of 6,000 and more.
    for (Elf64_Sym& symbol : image.symbols) symbol.st_name = 1;
    image.symbols.front().st_name = 0;
    EXPECT_EQ(Exported(image.Bytes()), std::vector<std::string>{std::string(4000, 'A')});
}

}  // namespace exports_test
