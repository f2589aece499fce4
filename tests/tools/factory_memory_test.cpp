// The inspector's build when a factory gives nothing, as a factory does only when the host allocator
// refuses it the object's block: the build ends in one error that says memory ran out and names the
// object, for the object built, a global structure beside it and the stand-in of an external.
#include <gtest/gtest.h>

#include <string>

#include "build.h"
#include "support/library_fixture.h"
#include "text.h"

namespace factory_memory_test {

// The host allocator refuses the next allocation while it lives: a factory's first, its object's.
struct Starved {
    Starved() { eqx::FailNextAllocations(1); }
    ~Starved() { eqx::FailNextAllocations(0); }
    Starved(const Starved&) = delete;
    Starved& operator=(const Starved&) = delete;
};

// The factory of PSV_SIMPLE, refused its object's block.
EQL_Type* StarvedRelief() {
    const kt::Factory factory = kt::FactoryOf("PSV_SIMPLE");
    const Starved starved;
    return factory();
}

// The library's types by name as the inspector makes them, the type `starved` refused its block.
inspect::TypeMaker MakerStarving(const std::string& starved) {
    return [starved](const std::string& name) -> EQL_Type* {
        const kt::Factory factory = kt::FactoryOf(inspect::Upper(name));
        if (factory == nullptr) return nullptr;
        if (inspect::Upper(name) != starved) return inspect::Made(factory, name);
        const Starved refused;
        return inspect::Made(factory, name);
    };
}

TEST(InspectorFactories, AFactoryThatGivesNothingIsMemoryRunningOutNamingTheObject) {
    struct Case {
        std::string type;     // the type built
        std::string starved;  // the type whose factory gives nothing ("" for the type built)
        std::string message;
    } cases[] = {
        {"PSV_SIMPLE", "", "'B1', a PSV_SIMPLE, could not be made: out of memory"},
        {"POWERLAW", "ZNGLOBAL", "--structure ZN1=ZNGLOBAL: 'ZN1', a ZNGLOBAL, could not be made: out of memory"},
        {"DISTRIBUTION1DREV", "DOMAINREV", "the stand-in 'XDOMAIN', a DOMAINREV, could not be made: out of memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        inspect::Options o;
        o.type = c.type;
        if (c.starved == "ZNGLOBAL") o.structures = {{"ZN1", "ZNGLOBAL"}};
        inspect::Library lib;
        lib.factory = c.starved.empty() ? &StarvedRelief : kt::FactoryOf(c.type);
        lib.make = MakerStarving(c.starved);
        try {
            inspect::Build(o, c.type, lib, 0, true);
            ADD_FAILURE() << "built with a factory that gave nothing";
        } catch (const inspect::OutOfMemory& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // With memory to spare the same build goes through.
        lib.factory = kt::FactoryOf(c.type);
        lib.make = MakerStarving("");
        EXPECT_NO_THROW(inspect::Build(o, c.type, lib, 0, true));
    }
}

}  // namespace factory_memory_test
