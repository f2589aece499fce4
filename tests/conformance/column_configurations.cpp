#include "conformance/configurations.h"

KT_CONFIGURATIONS(column) {
    const std::vector<std::string> ab = {"A", "B"};
    return {
        // The stage as constructed, before any option is chosen.
        {"STAGE", "default", ab, {}, {}},
        {"TRAY_FLOOD", "default", ab, {}, {}},
        {"PACK_FLOOD", "default", ab, {}, {}},
    };
}
