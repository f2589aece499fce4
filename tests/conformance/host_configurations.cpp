// Rows for what the host gives the library's composite models: the base library's property models
// (alone, or inside a stage stand-in for the forms whose phase state the stage owns) and connections
// between ports, made in the assignments and written by both equation passes.
#include "conformance/configurations.h"
#include "support/joiner.h"
#include "support/props_holder.h"

namespace host_configurations {

// Makes a row that carries its own factory: type is the name recorded in the row, and make is the
// function that creates the object, so the two must be kept in step by the caller. Connections
// stay empty. The function has external linkage, and the enclosing namespace keeps its short name
// from clashing with other sources.
kt::Configuration Props(const char* type, EQL_Type* (*make)(), std::string label, std::vector<std::string> components,
                        std::vector<std::pair<std::string, std::string>> values = {}) {
    kt::Configuration row{type, std::move(label), std::move(components), {}, std::move(values)};
    row.make = make;
    return row;
}

// The type names a property model, but the factory makes the holder around it; member says which
// of the holder's members the row is about. A wrong member name still compiles, since it is only a
// string.
kt::Configuration Held(const char* type, const char* member) {
    kt::Configuration row = Props(type, kt::MakeProps<kt::PropsHolder>, "in a stage, three components", {"A", "B", "WATER"});
    row.member = member;
    return row;
}

// Every join row shares one type and one factory, so the rows differ only in the switches passed
// in values.
kt::Configuration Joins(std::string label, std::vector<std::pair<std::string, std::string>> values) {
    kt::Configuration row{"JOINER", std::move(label), {"A", "B"}, {}, std::move(values)};
    row.make = kt::MakeJoiner;
    return row;
}

KT_CONFIGURATIONS(host) {
    using kt::MakeProps;
    // Component order counts: WATER is last in three, and the PROPS_FLASH2W row with A, B, C
    // covers a list in which no component bears that name.
    const std::vector<std::string> one = {"A"}, three = {"A", "B", "WATER"};
    // The PROPS_SOLID row with an empty list covers zero components. Among the joins, each switch
    // is set alone, then all three together, then none, so a failure that shows only in
    // combination can be told from one in a single kind of connection.
    return {
        Props("PROPS_FLASH2", MakeProps<EQL_PROPS_FLASH2>, "one component", one),
        Props("PROPS_FLASH2", MakeProps<EQL_PROPS_FLASH2>, "three components", three),
        Props("PROPS_FLASH2", MakeProps<EQL_PROPS_FLASH2>, "three components, Murphree efficiency", three, {{"EFFTYPE", "Murphree"}}),
        Props("PROPS_FLASH2W", MakeProps<EQL_PROPS_FLASH2W>, "one component", one),
        Props("PROPS_FLASH2W", MakeProps<EQL_PROPS_FLASH2W>, "three components, water named", three),
        Props("PROPS_FLASH2W", MakeProps<EQL_PROPS_FLASH2W>, "three components, water last", {"A", "B", "C"}),
        Props("PROPS_FLASH3", MakeProps<EQL_PROPS_FLASH3>, "three components, key components", three, {{"KEYCOMPS", "{B}"}}),
        Props("PROPS_EFLASH", MakeProps<EQL_PROPS_EFLASH>, "vapour and liquid", three),
        Props("PROPS_EFLASH", MakeProps<EQL_PROPS_EFLASH>, "liquid only, apparent inlet", three,
              {{"VALIDPHASES", "Liquid-Only"}, {"APPARENTIN", "Yes"}}),
        Props("PROPS_LLE", MakeProps<EQL_PROPS_LLE>, "three components", three),
        Props("PROPS_LWE", MakeProps<EQL_PROPS_LWE>, "three components", three),
        Props("PROPS_VAPOR", MakeProps<EQL_PROPS_VAPOR>, "three components", three),
        Props("PROPS_LIQUID", MakeProps<EQL_PROPS_LIQUID>, "three components", three),
        Props("PROPS_SOLID", MakeProps<EQL_PROPS_SOLID>, "three components", three),
        Props("PROPS_SOLID", MakeProps<EQL_PROPS_SOLID>, "no components", {}),
        Held("PROPS_FLASH2_EXT", "PFLASH2"),
        Held("PROPS_FLASH2W_EXT", "PFLASH2W"),
        Held("PROPS_FLASH3_EXT", "PFLASH3"),
        Held("PROPS_EFLASH_EXT", "PEFLASH2"),
        Joins("port to port", {{"JOIN", "true"}}),
        Joins("multiport to port", {{"DRAWJOIN", "true"}}),
        Joins("heat ports", {{"HEATJOIN", "true"}}),
        Joins("every kind", {{"JOIN", "true"}, {"DRAWJOIN", "true"}, {"HEATJOIN", "true"}}),
        Joins("none", {}),
    };
}

}  // namespace host_configurations
