// The material port with polymer and catalyst attributes: beside the molar flow, temperature,
// pressure, molar enthalpy, molar volume and mole fractions of a stream, its polymer attributes
// (scalar, per segment, per catalyst site, per site and segment) and its catalyst attributes (scalar
// and per site). The sets of attribute, segment and site names are filled by the model that uses the
// port or by the host; the port fixes every variable it holds and has no equations. "EXPORTAS" tells
// the host under which kind of port a connection is exported; nothing in the library reads it.
//
// The port has no factory: the host makes it as an element of a port array or multiport, or as a
// virtual. Its multiports hold one port per connection (frame/arrays/multiport.h).
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/arrays/multiport.h"
#include "frame/instances/instances.h"
#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/polymer_members.h"

// How the host exports a connection of the port.
KESTREL_OPTION_TYPE(EQL_DYNEXPORTPARAM, "MoleFractionPort", "Ignore\"MoleFractionPort\"PolymerPort\"UnknownPort\"");

#define EQL_MATERIALPORTRP_SI_MEMBERS(ROW) \
    ROW(MEMBER, EXPORTAS, EQL_DYNEXPORTPARAM, nullptr) \
    ROW(MEMBER, F, EQL_NOTYPE, "Molar flow rate") \
    ROW(MEMBER, T, EQL_NOTYPE, "Temperature") \
    ROW(MEMBER, P, EQL_NOTYPE, "Pressure") \
    ROW(MEMBER, H, EQL_NOTYPE, "Molar enthalpy") \
    ROW(MEMBER, V, EQL_NOTYPE, "Molar volume") \
    ROW(ARRAY, Z, S, EQL_NOTYPE, "Mole fractions", COMPONENTS) \
    /* names of the polymer segments, the catalyst sites and the attributes of each kind */ \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITES, EQL_INTEGERSET, nullptr) \
    KESTREL_POLYMER_ATTRIBUTE_NAMES_MEMBERS(ROW) \
    /* the attributes: polymer scalar, per segment, per site, per segment and site; catalyst scalar, per site */ \
    ROW(ARRAY, POLSCALAR, S, EQL_NOTYPE, nullptr, ATTS) \
    ROW(ARRAY, POLSEG, SS, EQL_NOTYPE, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, POLSITE, IS, EQL_NOTYPE, nullptr, SITES, SITEATTS) \
    ROW(ARRAY, POLSITESEG, SIS, EQL_NOTYPE, nullptr, SEGMENTS, SITES, SITESEGATTS) \
    ROW(ARRAY, CATSCALAR, S, EQL_NOTYPE, nullptr, CATATTS) \
    ROW(ARRAY, CATSITE, IS, EQL_NOTYPE, nullptr, SITES, CATSITEATTS)

class KESTREL_API EQL_MATERIALPORTRP_SI : public EQL_GENERICPORT {
public:
    KESTREL_GENERATED(EQL_MATERIALPORTRP_SI)
};

KESTREL_DECLARE_HOLDERS(EQL_MATERIALPORTRP_SI)
KESTREL_DECLARE_HOLDERS(EQL_DYNEXPORTPARAM)
KESTREL_DECLARE_ARRAY(S, EQL_MATERIALPORTRP_SI)
extern template class EQL_MULTIPORT<EQL_MATERIALPORTRP_SI>;

// The multiports of the port: inlets, outlets, and connections either way.
KESTREL_MULTIPORT_CLASS(EQL_EQL_MIMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
KESTREL_MULTIPORT_CLASS(EQL_EQL_MOMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
KESTREL_MULTIPORT_CLASS(EQL_EQL_MIOMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
