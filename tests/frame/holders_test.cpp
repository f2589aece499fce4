// The holders: external references, virtual holders, global links and global-structure references.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "frame_probes.h"

namespace holders_test {

using ft::AllocatorDelta;

// A local variable type over a variable type of the base library.
class ProbeVolume : public EQL_VOLUME {
public:
    explicit ProbeVolume(bool init) : EQL_VOLUME(init) {}
};

using MolWeights = EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>;

// ---- reported type names ----

TEST(HolderNames, EachHolderReportsTheIdentifierItsTypeDeclaresOrInherits) {
    struct Case {
        const char* what;
        const char* external;
        const char* virtualHolder;
        const char* expected;
    } cases[] = {
        {"model", EQL_External<ft::ProbeModel>().ExternalTypeName(), EQL_Virtual<ft::ProbeModel>().VirtualBaseType(),
         "Model PROBEMODEL\tV8.0"},
        {"structure", EQL_External<ft::StructureC>().ExternalTypeName(), EQL_Virtual<ft::StructureC>().VirtualBaseType(),
         "Structure PROBEC\tV8.0"},
        {"local option", EQL_External<ft::ProbeOption>().ExternalTypeName(), EQL_Virtual<ft::ProbeOption>().VirtualBaseType(),
         EQL_STRINGPARAMETER::EQL_ContainerId()},
        {"local variable", EQL_External<ProbeVolume>().ExternalTypeName(), EQL_Virtual<ProbeVolume>().VirtualBaseType(),
         EQL_REALVARIABLE::EQL_ContainerId()},
        {"array I", EQL_External<EQL_ARRAY_I<EQL_PERCENT, EQL_PERCENT>>().ExternalTypeName(),
         EQL_Virtual<EQL_ARRAY_I<EQL_PERCENT, EQL_PERCENT>>().VirtualBaseType(), EQL_Matrix::EQL_ContainerId()},
        {"array SSS", EQL_External<EQL_ARRAY_SSS<EQL_VOL_ACT, EQL_VOL_ACT>>().ExternalTypeName(),
         EQL_Virtual<EQL_ARRAY_SSS<EQL_VOL_ACT, EQL_VOL_ACT>>().VirtualBaseType(), EQL_Matrix::EQL_ContainerId()},
        {"multiport", EQL_External<EQL_EQL_MIMATERIALPORT>().ExternalTypeName(), EQL_Virtual<EQL_EQL_MIMATERIALPORT>().VirtualBaseType(),
         EQL_MULTIPORT_BaseType::EQL_ContainerId()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.external, c.expected);
        EXPECT_EQ(c.external, c.virtualHolder);  // the static's own string, not a copy
    }
}

// ---- external references ----

class Inner : public EQL_GENERICMODEL {
public:
    Inner() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        MWS.AddProperty(this, "MWS", nullptr, EQL_Direction_None, false);
    }
    EQL_External<MolWeights> MWS;
};

class Outer : public EQL_GENERICMODEL {
public:
    Outer() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        MWS.AddProperty(this, "MWS", nullptr, EQL_Direction_None, false);
        SUB.AddProperty(this, "SUB", nullptr, EQL_Direction_None, false);
    }
    MolWeights MWS;
    Inner SUB;
};

TEST(External, DereferencesToTheVeryObjectItIsBoundTo) {
    Outer outer;
    EXPECT_EQ(&*outer.SUB.MWS, &outer.MWS);
}

TEST(External, AnUnboundHolderIsTheHostsClearError) {
    EQL_External<MolWeights> loose;
    EXPECT_THROW(*loose, EQL_HostError);
    Inner alone;  // registered, but no enclosing model has the property
    EXPECT_THROW(*alone.MWS, EQL_HostError);
}

TEST(External, AssignmentAndCopyLeaveTheBindingToTheBase) {
    Outer outer;
    EQL_External<MolWeights> other;
    EXPECT_EQ(&(outer.SUB.MWS = other), &outer.SUB.MWS);
    EXPECT_EQ(&(outer.SUB.MWS = outer.SUB.MWS), &outer.SUB.MWS);
    EXPECT_EQ(&*outer.SUB.MWS, &outer.MWS);
    EQL_External<MolWeights> copy(outer.SUB.MWS);
    EXPECT_STREQ(copy.ExternalTypeName(), EQL_Matrix::EQL_ContainerId());
}

// An enclosing model whose "MWS" is a scalar: the namesake binds, but is no array of molecular weights.
class ScalarOuter : public EQL_GENERICMODEL {
public:
    ScalarOuter() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        MWS.AddProperty(this, "MWS", nullptr, EQL_Direction_None, false);
        SUB.AddProperty(this, "SUB", nullptr, EQL_Direction_None, false);
    }
    EQL_MOLWEIGHT MWS{true};
    Inner SUB;
};

TEST(External, ANamesakeOfAnotherTypeBindsButReadingItIsTheHostsClearError) {
    ScalarOuter outer;
    EXPECT_EQ(outer.SUB.MWS.ExternalLink(), &outer.MWS);
    try {
        *outer.SUB.MWS;
        FAIL() << "read through a reference bound to a scalar";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("external 'MWS' of '(unnamed).SUB.MWS' is declared as Matrix"), std::string::npos) << e.what();
    }
}

// A string type that names its wider type: its arrays are arrays of string parameters too.
class NarrowName : public EQL_STRINGPARAMETER {
public:
    using ArrayElementBase = EQL_STRINGPARAMETER;
    explicit NarrowName(bool init = true) : EQL_STRINGPARAMETER(init) {}
};
using WideNames = EQL_ARRAY_S<EQL_STRINGPARAMETER, EQL_STRINGPARAMETER>;

class WideInner : public EQL_GENERICMODEL {
public:
    WideInner() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        NAMES.AddProperty(this, "NAMES", nullptr, EQL_Direction_None, false);
    }
    EQL_External<WideNames> NAMES;
};

class NarrowOuter : public EQL_GENERICMODEL {
public:
    NarrowOuter() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        NAMES.AddProperty(this, "NAMES", nullptr, EQL_Direction_None, false);
        SUB.AddProperty(this, "SUB", nullptr, EQL_Direction_None, false);
    }
    EQL_ARRAY_S<NarrowName, NarrowName> NAMES;
    WideInner SUB;
};

TEST(External, AReferenceOverAWiderArrayStandsForTheNarrowerOne) {
    static_assert(std::is_base_of_v<WideNames, EQL_ARRAY_S<NarrowName, NarrowName>>);
    NarrowOuter outer;
    EXPECT_EQ(&*outer.SUB.NAMES, &outer.NAMES);
}

// ---- virtual holders ----

class Domain : public EQL_GENERICMODEL {
public:
    Domain() : EQL_GENERICMODEL(false), N(true) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        N.AddProperty(this, "N", nullptr, EQL_Direction_None, false);
        VALUE.AddProperty(this, "VALUE", nullptr, EQL_Direction_None, false);
    }
    EQL_INTEGERSET N;
    EQL_Virtual<EQL_ARRAY_I<EQL_REALPARAMETER, EQL_REALPARAMETER>> VALUE;
};

TEST(Virtual, AnArrayInstanceIsMadeUnsizedAndReachedThroughTheHolder) {
    EQL_Virtual<EQL_ARRAY_I<EQL_REALPARAMETER, EQL_REALPARAMETER>> holder;
    std::unique_ptr<EQL_Type> made(holder.NewDefaultVirtual());
    auto* array = dynamic_cast<EQL_ARRAY_I<EQL_REALPARAMETER, EQL_REALPARAMETER>*>(made.get());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->ElementCount(), 0);
    EXPECT_THROW((*array)(1), EQL_HostError);

    Domain domain;
    EQL_Value three(EQL_IntSetValue(1, 3), 1, 0, 1);
    domain.N.Assign(&three);
    (*domain.VALUE).SetDim(domain.N);
    EXPECT_EQ((*domain.VALUE).ElementCount(), 3);
    EXPECT_EQ(&(*domain.VALUE)(2), (*domain.VALUE).ElementAt(1));
    // Elements are numbered from 0 to one less than their count; past either end, the host's error for
    // the element and for its key text alike.
    EXPECT_EQ(&(*domain.VALUE)(3), (*domain.VALUE).ElementAt(2));
    EXPECT_EQ((*domain.VALUE).ElementKeyText(2), "(3)");
    for (int outside : {-1, 3}) {
        for (const bool keyText : {false, true}) {
            try {
                keyText ? (void)(*domain.VALUE).ElementKeyText(outside) : (void)(*domain.VALUE).ElementAt(outside);
                ADD_FAILURE() << outside << (keyText ? " key text" : "");
            } catch (const EQL_HostError& e) {
                EXPECT_NE(std::string(e.what()).find("has no element number " + std::to_string(outside)), std::string::npos) << e.what();
            }
        }
    }
}

TEST(Virtual, AHolderWhoseDefaultInstanceCannotBeMadeIsTheHostsClearError) {
    EQL_Virtual<ft::ProbeModel> holder;
    eqx::FailNextAllocations(1);
    EXPECT_THROW(*holder, EQL_HostError);
    eqx::FailNextAllocations(0);
}

TEST(Virtual, AMemberFixedBySetVirtualIsWhatTheHolderYields) {
    EQL_Virtual<ft::ProbeModel> holder;
    ft::ProbeModel member(true);
    holder.SetVirtual(&member);
    EXPECT_EQ(&*holder, &member);
}

TEST(Virtual, AssignmentCopiesTheNamedTypeAndKeepsEachLink) {
    static_assert(!std::is_copy_constructible_v<EQL_Virtual<ft::ProbeModel>>);
    ft::ProbeModel m1(true), m2(true);
    EQL_Virtual<ft::ProbeModel> a, b;
    a.SetVirtual(&m1);
    b.SetVirtual(&m2);
    EQL_Value name("PROBEMODEL", 1, 0, 1);
    b.Assign(&name);
    EXPECT_EQ(&(a = b), &a);
    EXPECT_STREQ(a.String(), "PROBEMODEL");
    EXPECT_EQ(&*a, &m1);
    EXPECT_EQ(&(a = a), &a);

    // Holders that made their own instances keep their own after an assignment: each is released once.
    EQL_Virtual<ft::ProbeModel> c, d;
    EXPECT_NE(&*c, &*d);
    c = d;
    EXPECT_NE(&*c, &*d);
}

// ---- global links ----

class Linker : public EQL_GENERICMODEL {
public:
    Linker() : EQL_GENERICMODEL(false) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        kestrel::RegisterGlobal(GLOBALTIMESCALER, this, "GLOBALTIMESCALER");
        kestrel::RegisterGlobal(TAMB, this, "TAMB");
    }
    EQL_Global<EQL_TIMESCALERPARAMETER> GLOBALTIMESCALER;
    EQL_Global<EQL_TEMPERATURE> TAMB;
};

TEST(Global, EveryLinkOfTheFlowsheetReachesTheOneObjectOfItsName) {
    eqx::Flowsheet fs;
    auto& m1 = static_cast<Linker&>(fs.Adopt(new Linker, "M1"));
    auto& m2 = static_cast<Linker&>(fs.Adopt(new Linker, "M2"));
    EXPECT_EQ(&*m1.TAMB, &*m2.TAMB);
    EXPECT_EQ(static_cast<EQL_Containable*>(&*m1.TAMB), fs.FindGlobal("TAMB"));
    // The flowsheet's object was made by the link, with the construction flag: its type's default stands.
    EXPECT_DOUBLE_EQ((*m1.GLOBALTIMESCALER).Real(), 3600.0);
    EXPECT_EQ(&(m1.TAMB = m2.TAMB), &m1.TAMB);
    EXPECT_EQ(&(m1.TAMB = m1.TAMB), &m1.TAMB);
}

TEST(Global, ALinkOfAModelInNoFlowsheetIsTheHostsClearError) {
    Linker alone;
    EXPECT_THROW(*alone.TAMB, EQL_HostError);
}

TEST(Global, DeletionFreesTheLinkOnceAndDestructionAloneFreesNothing) {
    AllocatorDelta d;
    auto* link = new EQL_Global<EQL_REALPARAMETER>;
    EXPECT_EQ(d.Allocations(), 1);
    delete link;
    EXPECT_EQ(d.Frees(), 1);

    alignas(EQL_Global<EQL_REALPARAMETER>) unsigned char storage[sizeof(EQL_Global<EQL_REALPARAMETER>)];
    auto* placed = ::new (storage) EQL_Global<EQL_REALPARAMETER>;
    placed->~EQL_Global();
    EXPECT_EQ(d.Frees(), 1);
}

// ---- global-structure references ----

TEST(StructureRef, CompatibilityFollowsTheCandidatesOwnAnswer) {
    ft::StructureA a(true);
    ft::StructureB b(true);
    ft::StructureC c(true);
    EQL_QOBRXNBASECFG base(true);
    EQL_QOBRXNCFG cfg(true);
    EQL_CHEMISTRY chemistry(true);
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> refA;
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureB> refB;
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureC> refC;
    EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNBASECFG> refBase;
    EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG> refCfg;
    EQL_GLOBALSTRUCTUREREFNAME<EQL_CHEMISTRY> refChemistry;
    EQL_GlobalStructureRefBase* refs[] = {&refA, &refB, &refC, &refBase, &refCfg, &refChemistry};
    EQL_ModelType* candidates[] = {&a, &b, &c, &base, &cfg, &chemistry};
    // Rows: references; columns: candidates A, B, C, QOBRXNBASECFG, QOBRXNCFG, CHEMISTRY.
    const bool expected[6][6] = {
        {true, false, true, false, false, false},   // A accepts A and C, derived from A
        {false, true, false, false, false, false},  // B accepts B only
        {false, false, true, false, false, false},  // C does not accept its base
        {false, false, false, true, true, false},   // QOBRXNBASECFG accepts QOBRXNCFG
        {false, false, false, false, true, false}, {false, false, false, false, false, true},
    };
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 6; ++k) EXPECT_EQ(refs[r]->CheckCompatibleStructureType(candidates[k]), expected[r][k]) << r << "," << k;
        EXPECT_FALSE(refs[r]->CheckCompatibleStructureType(nullptr)) << r;
    }
}

TEST(StructureRef, StarAndConversionGiveTheSameStructureAlsoBeforeANameIsGiven) {
    ft::ConstructionLog::Reset();
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> reference;
    ft::StructureA& viaStar = *reference;
    ft::StructureA& viaConversion = reference;
    EXPECT_EQ(&viaStar, &viaConversion);
    EXPECT_EQ(ft::ConstructionLog::constructed, 1);  // one stand-in, built with the flag
    EXPECT_TRUE(ft::ConstructionLog::lastFlag);
}

// A reference whose name is empty names nothing to require: no structure is looked for and no
// stand-in made; and a holder whose declared type cannot be made for want of memory says so.
TEST(StructureRef, AnEmptyNameRequiresNothingAndAStandInWithoutMemoryIsABadAlloc) {
    ft::ConstructionLog::Reset();
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> reference;
    EXPECT_NO_THROW(kestrel::RequireNamedStructure(reference));
    EXPECT_EQ(ft::ConstructionLog::constructed, 0);
    EQL_External<ft::ProbeModel> external;
    eqx::FailNextAllocations(1);
    EXPECT_THROW(external.NewOfDeclaredType(), std::bad_alloc);
    eqx::FailNextAllocations(0);
    EXPECT_EQ(ft::ConstructionLog::constructed, 0);
}

TEST(StructureRef, AStandInThatCannotBeMadeOrAMissingStructureIsTheHostsClearError) {
    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> reference;
    eqx::FailNextAllocations(1);
    EXPECT_THROW(*reference, EQL_HostError);
    eqx::FailNextAllocations(0);
    EQL_Value name("NOWHERE", 1, 0, 1);
    reference.Assign(&name);
    EXPECT_THROW(*reference, EQL_HostError);
}

TEST(StructureRef, ANamedStructureIsResolvedAndAssignmentKeepsEachStandIn) {
    static_assert(!std::is_copy_constructible_v<EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA>>);
    ft::StructureA named(true);
    eqx::Flowsheet fs;
    fs.AddStructure("ZN1", &named);
    class Holder : public EQL_GENERICMODEL {
    public:
        Holder() : EQL_GENERICMODEL(false) {
            EQL_GENERICMODEL::Construct();
            ZN.AddProperty(this, "ZN", nullptr, EQL_Direction_None, false);
        }
        EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> ZN;
    };
    auto& holder = static_cast<Holder&>(fs.Adopt(new Holder, "H"));
    fs.SetValue("H.ZN", "zn1");
    EXPECT_EQ(&*holder.ZN, &named);

    EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA> a, b;
    ft::StructureA* standInA = &*a;
    *b;
    EXPECT_EQ(&(a = b), &a);
    EXPECT_EQ(&*a, standInA);
    EXPECT_EQ(&(a = holder.ZN), &a);
    EXPECT_STREQ(a.String(), "zn1");
}

}  // namespace holders_test
