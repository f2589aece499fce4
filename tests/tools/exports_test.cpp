// The inspector's reading of a library's exports (for --list and the tests' catalogues) over small
// shared-object images made here: the functions a library exports, the factories among them, and
// each check of an image that is cut short or does not hold what it says, on both sides of its bound.
#include <gtest/gtest.h>

#include <elf.h>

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
        {"section headers smaller than they are", [](Image& i) { i.header.e_shentsize = sizeof(Elf64_Shdr) - 1; }, truncated},
        {"one section header more than the file", [](Image& i) { i.header.e_shnum = 4; }, truncated},
        {"the strings' header just past the last", [](Image& i) { i.sections[1].sh_link = 3; }, truncated},
        {"the strings' header far past it", [](Image& i) { i.sections[1].sh_link = 1000; }, truncated},
        {"symbols past the end of the file", [](Image& i) { i.sections[1].sh_offset = i.header.e_shoff; }, truncated},
        {"a table of more than 4 GiB", [](Image& i) { i.sections[1].sh_size = (uint64_t{1} << 32) + sizeof(Elf64_Sym); }, truncated},
        {"symbols smaller than they are, the last cut short",
         [](Image& i) {
             i.sections[1].sh_entsize = 16;
             i.sections[1].sh_size = 16 * 16 + sizeof(Elf64_Sym) - 1;  // the last of 16 one byte short
         },
         truncated},
        {"a name at the end of the strings", [](Image& i) { i.symbols.back().st_name = static_cast<Elf64_Word>(i.strings.size()); },
         "IMAGE has a symbol name outside its string table"},
        {"a name far past it", [](Image& i) { i.symbols.back().st_name = 1u << 30; }, "IMAGE has a symbol name outside its string table"},
        // Read: the last byte of the strings starts an empty name, and a table of symbols of no size
        // is not read.
        {"a name at the last byte", [](Image& i) { i.symbols.back().st_name = static_cast<Elf64_Word>(i.strings.size() - 1); }, "(read)"},
        {"symbols of no size", [](Image& i) { i.sections[1].sh_entsize = 0; }, "(read)"},
        {"no section headers, said to be smaller than one", [](Image& i) { i.header.e_shnum = 0, i.header.e_shentsize = 0; }, truncated},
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

}  // namespace exports_test
