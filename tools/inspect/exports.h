// Reading what a shared library exports: the names of its defined dynamic function symbols.
#pragma once

#include <string>
#include <vector>

namespace inspect {
// The defined, global function symbols of an ELF shared object, sorted. Throws std::runtime_error
// when the file cannot be read, is not a 64-bit ELF object or does not hold what its headers say.
std::vector<std::string> ExportedFunctions(const std::string& path);
// The registered type names: exported "<NAME>Factory" functions, without the suffix.
std::vector<std::string> FactoryTypes(const std::string& path);
}  // namespace inspect
