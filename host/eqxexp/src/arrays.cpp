#include "eqxexp/arrays.h"

#include <atomic>
#include <cctype>
#include <unordered_map>

namespace {
std::atomic<unsigned long> g_setGeneration{1};

std::string Normal(const EQL_ArrayKey& k) {
    if (!k.isString) return "#" + std::to_string(k.integer);
    std::string s = "$";
    for (const char* p = k.text ? k.text : ""; *p; ++p) s += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return s;
}
}  // namespace

namespace eqx {
unsigned long SetGeneration() { return g_setGeneration.load(); }
void TouchSets() { ++g_setGeneration; }
}  // namespace eqx

const char* EQL_Matrix::EQL_ContainerId() { return "Matrix\tV8.0"; }

struct EQL_ArrayBase::Element {
    std::vector<int> ints;
    std::vector<std::string> strings;
    std::vector<bool> isString;
    std::string normal;
    std::string text;
    EQL_Type* object = nullptr;
};

EQL_ArrayBase::EQL_ArrayBase(int rank) : rank_(rank) {}

EQL_ArrayBase::EQL_ArrayBase(const EQL_ArrayBase& o) : EQL_Matrix(o), rank_(o.rank_) {}

EQL_ArrayBase& EQL_ArrayBase::operator=(const EQL_ArrayBase& o) {
    if (this == &o) return *this;
    EQL_Matrix::operator=(o);
    // Structure stays; values of elements with the same keys are copied.
    auto& other = const_cast<EQL_ArrayBase&>(o);
    other.Sync();
    Sync();
    for (Element* e : elements_)
        for (Element* f : other.elements_)
            if (e->normal == f->normal) {
                auto* to = dynamic_cast<EQL_VarParamProp*>(e->object);
                auto* from = dynamic_cast<EQL_VarParamProp*>(f->object);
                if (to && from) *to = *from;
            }
    return *this;
}

EQL_ArrayBase::~EQL_ArrayBase() { Clear(); }

void EQL_ArrayBase::Clear() {
    for (Element* e : elements_) {
        if (e->object) e->object->Release();
        delete e;
    }
    elements_.clear();
    index_.clear();
}

void EQL_ArrayBase::SetDimSets(const std::vector<EQL_Set*>& sets) {
    if (static_cast<int>(sets.size()) != rank_)
        throw EQL_HostError("array '" + Path() + "' of " + std::to_string(rank_) + " indices sized with " + std::to_string(sets.size()) + " sets");
    for (EQL_Set* s : sets)
        if (s == nullptr) throw EQL_HostError("array '" + Path() + "' sized with a missing set");
    sets_ = sets;
    sized_ = true;
    seenGeneration_ = 0;
    Sync();
}

std::string EQL_ArrayBase::KeyText(const EQL_ArrayKey* keys, int count) const {
    std::string s = "(";
    for (int i = 0; i < count; ++i) {
        if (i) s += ",";
        s += keys[i].isString ? std::string(keys[i].text ? keys[i].text : "") : std::to_string(keys[i].integer);
    }
    return s + ")";
}

void EQL_ArrayBase::Sync() {
    if (!sized_) return;
    if (seenGeneration_ == eqx::SetGeneration()) return;
    // Read the sets first: resolving a component list may itself advance the generation.
    std::vector<ZQValue> contents;
    contents.reserve(sets_.size());
    for (EQL_Set* s : sets_) contents.push_back(s->Contents());
    unsigned long generation = eqx::SetGeneration();

    std::unordered_map<std::string, Element*> old;
    for (Element* e : elements_) old[e->normal] = e;
    std::vector<Element*> next;

    size_t total = 1;
    for (const auto& c : contents) total *= static_cast<size_t>(c.SetSize());
    std::vector<int> pos(rank_, 0);
    std::vector<EQL_ArrayKey> keys(rank_);
    for (size_t n = 0; n < total; ++n) {
        for (int d = 0; d < rank_; ++d) {
            const ZQValue& c = contents[d];
            keys[d] = c.ValueType() == ZQValue::VT_StringSet ? EQL_ArrayKey::S(c.String(pos[d])) : EQL_ArrayKey::I(c.Integer(pos[d]));
        }
        std::string normal;
        for (int d = 0; d < rank_; ++d) normal += Normal(keys[d]) + '\x1f';
        auto it = old.find(normal);
        if (it != old.end()) {
            next.push_back(it->second);
            old.erase(it);
        } else {
            auto* e = new Element;
            e->normal = normal;
            e->text = KeyText(keys.data(), rank_);
            for (int d = 0; d < rank_; ++d) {
                e->isString.push_back(keys[d].isString);
                e->ints.push_back(keys[d].integer);
                e->strings.push_back(keys[d].isString ? keys[d].text : "");
            }
            EQL_Type* made = NewElement();
            if (made == nullptr) {
                delete e;
                // Keep what is built so far so nothing leaks; the next access retries.
                for (auto& kv : old) next.push_back(kv.second);
                elements_.swap(next);
                RebuildIndex();
                throw EQL_HostError("array '" + Path() + "' could not create its element " + KeyText(keys.data(), rank_));
            }
            made->AddRef();
            made->SetName(Name());
            made->SetKeyText(e->text);
            made->SetContainment(Containment());
            if (!ExternalRenames().empty()) {
                std::string pairs;
                for (const auto& r : ExternalRenames()) {
                    pairs += r.first;
                    pairs += '\0';
                    pairs += r.second;
                    pairs += '\0';
                }
                pairs += '\0';
                made->ExternalsMap(pairs.c_str());
            }
            e->object = made;
            next.push_back(e);
        }
        // Advance the odometer, last index fastest.
        for (int d = rank_ - 1; d >= 0; --d) {
            if (++pos[d] < contents[d].SetSize()) break;
            pos[d] = 0;
        }
    }
    for (auto& kv : old) {
        if (kv.second->object) kv.second->object->Release();
        delete kv.second;
    }
    elements_.swap(next);
    RebuildIndex();
    seenGeneration_ = generation;
}

void EQL_ArrayBase::RebuildIndex() {
    index_.clear();
    for (size_t i = 0; i < elements_.size(); ++i) index_[elements_[i]->normal] = static_cast<int>(i);
}

EQL_Type* EQL_ArrayBase::TryFindKeys(const EQL_ArrayKey* keys, int count) {
    if (count != rank_) return nullptr;
    Sync();
    std::string normal;
    for (int d = 0; d < rank_; ++d) normal += Normal(keys[d]) + '\x1f';
    auto it = index_.find(normal);
    return it == index_.end() ? nullptr : elements_[it->second]->object;
}

EQL_Type* EQL_ArrayBase::FindKeys(const EQL_ArrayKey* keys, int count) {
    if (count != rank_)
        throw EQL_HostError("array '" + Path() + "' of " + std::to_string(rank_) + " indices indexed with " + std::to_string(count) + " keys");
    if (!sized_) throw EQL_HostError("array '" + Path() + "' indexed with " + KeyText(keys, count) + " before it was sized");
    EQL_Type* found = TryFindKeys(keys, count);
    if (found == nullptr) throw EQL_HostError("array '" + Path() + "' has no element " + KeyText(keys, count));
    return found;
}

int EQL_ArrayBase::ElementCount() {
    Sync();
    return static_cast<int>(elements_.size());
}

EQL_Type* EQL_ArrayBase::ElementAt(int i) {
    Sync();
    if (i < 0 || i >= static_cast<int>(elements_.size()))
        throw EQL_HostError("array '" + Path() + "' has no element number " + std::to_string(i));
    return elements_[i]->object;
}

const std::string& EQL_ArrayBase::ElementKeyText(int i) {
    Sync();
    if (i < 0 || i >= static_cast<int>(elements_.size()))
        throw EQL_HostError("array '" + Path() + "' has no element number " + std::to_string(i));
    return elements_[i]->text;
}

EQL_Type* EQL_ArrayBase::NewElement() {
    throw EQL_HostError("array '" + Path() + "' cannot make elements: it has no element type");
}

int EQL_ArrayBase::NewElements(int) { return ElementCount(); }

EQL_Type* EQL_ArrayBase::CreateMissingArrayElement(const EQL_ArrayKey* keys, int count) { return FindKeys(keys, count); }

EQL_Type* EQL_BASE_I::Find(int k1) {
    EQL_ArrayKey k = EQL_ArrayKey::I(k1);
    return FindKeys(&k, 1);
}

EQL_Type* EQL_BASE_S::Find(const char* k1) {
    EQL_ArrayKey k = EQL_ArrayKey::S(k1);
    return FindKeys(&k, 1);
}
