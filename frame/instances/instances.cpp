#include "frame/instances/instances.h"

namespace kestrel {

namespace {
// Made on first use: the sources that enter instances initialise in no fixed order.
std::vector<CatalogueEntry>& Entries() {
    static std::vector<CatalogueEntry> entries;
    return entries;
}
}  // namespace

const std::vector<CatalogueEntry>& Catalogue() { return Entries(); }

void EnterInCatalogue(const CatalogueEntry& entry) { Entries().push_back(entry); }

}  // namespace kestrel
