#include "eqxexp/arrays.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
std::atomic<unsigned long> g_setGeneration{1};

// The shared texts of the element of an array over one integer set at integer k: the normal form
// and the key text, made once per integer for every array of the process, kept in this table in the
// order of the integers (not among the texts of eqx::Intern, whose table a large array would
// scatter them over) and found again by the integer alone (arrays over ranges of nodes, points or
// reactions make many). Every element at integer k holds these two. Null for an integer outside
// 0 to kIndexedKeys - 1, whose texts are interned as any others. The table is read without a lock:
// an entry's texts are written before its normal form is published, and the table grows by blocks
// that stay where they are.
struct IntegerKeyTexts {
    std::atomic<const std::string*> normal{nullptr};
    const std::string* keys = nullptr;
    std::string normalText, keyText;
};
constexpr int kIndexedKeys = static_cast<int>(eqx::kMaxArrayElements);
constexpr int kTextBlockBits = 12;
constexpr int kTextBlock = 1 << kTextBlockBits;
struct IntegerTextTable {
    std::atomic<IntegerKeyTexts*> blocks[(kIndexedKeys + kTextBlock - 1) / kTextBlock] = {};
    std::mutex guard;
};
IntegerTextTable& IntegerTexts() {
    static auto* table = new IntegerTextTable;  // outlives every array destroyed at exit
    return *table;
}

// A character of a name in lower case; names of elements compare without regard to case.
inline char Fold(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 0x80) return u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : ch;
    return static_cast<char>(std::tolower(u));
}

// The normal form of one key: "#" and the number, or "$" and the name in lower case. Elements are
// known by the normal forms of their keys, each followed by '\x1f'.
// Hands the characters of the keys' normal form to `put` one by one; stops early when put returns
// false. Returns whether it went through.
template <class Put>
bool NormalChars(const EQL_ArrayKey* keys, int count, Put&& put) {
    for (int d = 0; d < count; ++d) {
        const EQL_ArrayKey& k = keys[d];
        if (k.isString) {
            if (!put('$')) return false;
            for (const char* p = k.text ? k.text : ""; *p; ++p)
                if (!put(Fold(*p))) return false;
        } else {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, k.integer);
            if (!put('#')) return false;
            for (const char* p = digits; p != written.ptr; ++p)
                if (!put(*p)) return false;
        }
        if (!put('\x1f')) return false;
    }
    return true;
}

// The texts of integer k when it lies in the table's range, made the first time; null otherwise.
const IntegerKeyTexts* TextsOfInteger(int k) {
    if (k < 0 || k >= kIndexedKeys) return nullptr;
    IntegerTextTable& table = IntegerTexts();
    std::atomic<IntegerKeyTexts*>& block = table.blocks[k >> kTextBlockBits];
    IntegerKeyTexts* texts = block.load(std::memory_order_acquire);
    if (texts != nullptr && texts[k & (kTextBlock - 1)].normal.load(std::memory_order_acquire) != nullptr)
        return &texts[k & (kTextBlock - 1)];
    std::lock_guard<std::mutex> lock(table.guard);
    texts = block.load(std::memory_order_relaxed);
    if (texts == nullptr) {
        texts = new IntegerKeyTexts[kTextBlock];
        block.store(texts, std::memory_order_release);
    }
    IntegerKeyTexts& t = texts[k & (kTextBlock - 1)];
    if (t.normal.load(std::memory_order_relaxed) == nullptr) {
        const EQL_ArrayKey key = EQL_ArrayKey::I(k);
        std::string normal;
        NormalChars(&key, 1, [&](char ch) {
            normal += ch;
            return true;
        });
        t.keyText = "(" + std::to_string(k) + ")";
        t.normalText = std::move(normal);
        t.keys = &t.keyText;
        t.normal.store(&t.normalText, std::memory_order_release);
    }
    return &t;
}

// The normal form of integer k when the table has it already, found without a lock; null otherwise.
const std::string* KnownNormalOfInteger(int k) {
    if (k < 0 || k >= kIndexedKeys) return nullptr;
    const IntegerKeyTexts* texts = IntegerTexts().blocks[k >> kTextBlockBits].load(std::memory_order_acquire);
    return texts != nullptr ? texts[k & (kTextBlock - 1)].normal.load(std::memory_order_acquire) : nullptr;
}

// FNV-1a over the characters of a normal form.
constexpr size_t kHashStart = 14695981039346656037ull;
constexpr size_t kHashFactor = 1099511628211ull;
}  // namespace

size_t EQL_ArrayBase::NormalHash::operator()(const std::string& normal) const {
    size_t h = kHashStart;
    for (char ch : normal) h = (h ^ static_cast<unsigned char>(ch)) * kHashFactor;
    return h;
}

size_t EQL_ArrayBase::NormalHash::operator()(const KeysView& keys) const {
    size_t h = kHashStart;
    NormalChars(keys.keys, keys.count, [&](char ch) {
        h = (h ^ static_cast<unsigned char>(ch)) * kHashFactor;
        return true;
    });
    return h;
}

bool EQL_ArrayBase::NormalEqual::operator()(const KeysView& keys, const std::string& normal) const {
    // NormalChars compared character by character, written out: a lookup of an element comes to
    // this at least once.
    const char* at = normal.data();
    const char* const end = at + normal.size();
    for (int d = 0; d < keys.count; ++d) {
        const EQL_ArrayKey& k = keys.keys[d];
        if (k.isString) {
            if (at == end || *at++ != '$') return false;
            for (const char* p = k.text ? k.text : ""; *p; ++p)
                if (at == end || *at++ != Fold(*p)) return false;
        } else {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, k.integer);
            if (at == end || *at++ != '#') return false;
            for (const char* p = digits; p != written.ptr; ++p)
                if (at == end || *at++ != *p) return false;
        }
        if (at == end || *at++ != '\x1f') return false;
    }
    return at == end;
}

namespace eqx {
unsigned long SetGeneration() { return g_setGeneration.load(); }
void TouchSets() { ++g_setGeneration; }
}  // namespace eqx

const char* EQL_Matrix::EQL_ContainerId() { return "Matrix\tV8.0"; }

EQL_ArrayBase::EQL_ArrayBase(int rank) : rank_(rank) { MarkBaseKind(kArrayBase); }

EQL_ArrayBase::EQL_ArrayBase(const EQL_ArrayBase& o) : EQL_Matrix(o), rank_(o.rank_) { MarkBaseKind(kArrayBase); }

EQL_ArrayBase& EQL_ArrayBase::operator=(const EQL_ArrayBase& o) {
    if (this == &o) return *this;
    EQL_Matrix::operator=(o);
    // Structure stays; values of elements with the same keys are copied.
    auto& other = const_cast<EQL_ArrayBase&>(o);
    other.Sync();
    Sync();
    for (const Slot& s : slots_) {
        const int found = other.IndexOf(*s.normal);
        if (found < 0) continue;
        auto* to = dynamic_cast<EQL_VarParamProp*>(s.object);
        auto* from = dynamic_cast<EQL_VarParamProp*>(other.slots_[static_cast<size_t>(found)].object);
        if (to && from) *to = *from;
    }
    return *this;
}

EQL_ArrayBase::~EQL_ArrayBase() { Clear(); }

void EQL_ArrayBase::Clear() {
    for (Slot& s : slots_)
        if (s.object) s.object->Release();
    index_.clear();
    slots_.clear();
    synced_ = false;
    holdsModels_ = false;
    firstInteger_ = kNoFirstInteger;
    lastFound_ = 0;
}

void EQL_ArrayBase::SetDimSets(EQL_Set* const* sets, int count) {
    if (count != rank_)
        throw EQL_HostError("array '" + Path() + "' of " + std::to_string(rank_) + " indices sized with " + std::to_string(count) +
                            " sets");
    for (int d = 0; d < count; ++d)
        if (sets[d] == nullptr) throw EQL_HostError("array '" + Path() + "' sized with a missing set");
    bool same = first_.set != nullptr;
    for (int d = 0; d < count && same; ++d) same = FollowAt(d).set == sets[d];
    if (!same) {
        if (count > 1 && more_ == nullptr) more_ = std::make_unique<Follow[]>(static_cast<size_t>(count - 1));
        synced_ = false;
        for (int d = 0; d < count; ++d) FollowAt(d) = Follow{sets[d], 0, ZQValue()};
        seenGeneration_ = 0;  // other sets: follow them now
    }
    // The same sets: any change of their contents since the array last followed them advanced the
    // generation, so Sync follows them exactly when they may have changed.
    sized_ = true;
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

namespace {
// The same elements in the same order, names compared as written.
bool SameContents(const ZQValue& a, const ZQValue& b) {
    return a.ValueType() == b.ValueType() && a.Strings() == b.Strings() && a.Integers() == b.Integers();
}
}  // namespace

void EQL_ArrayBase::FollowSets() {
    // Read the sets first: resolving a component list may itself advance the generation.
    // Nothing is allocated while the sets are as they were (the common case: a change elsewhere).
    // A set whose version stands is not compared: a change of another set of the flowsheet costs
    // the array nothing, however large its own sets are.
    std::vector<ZQValue> contents;
    std::vector<unsigned long> versions;
    bool unchanged = synced_;
    for (int d = 0; d < rank_; ++d) {
        Follow& f = FollowAt(d);
        const ZQValue& now = f.set->Contents();
        const unsigned long version = f.set->ContentsVersion();
        if (unchanged && (version == f.version || SameContents(now, f.contents))) {
            f.version = version;  // the same contents under this version
            continue;
        }
        if (unchanged) {
            // The first set that changed: the earlier ones are as they were.
            unchanged = false;
            contents.reserve(static_cast<size_t>(rank_));
            versions.reserve(static_cast<size_t>(rank_));
            for (int e = 0; e < d; ++e) {
                contents.push_back(FollowAt(e).contents);
                versions.push_back(FollowAt(e).version);
            }
        }
        contents.push_back(now);
        versions.push_back(version);
    }
    unsigned long generation = eqx::SetGeneration();
    // A change elsewhere in the flowsheet: the elements stand as they are.
    if (unchanged) {
        seenGeneration_ = generation;
        return;
    }

    // The elements the sets make: within what an array of the host holds.
    size_t total = 1;
    for (const auto& c : contents) {
        total *= static_cast<size_t>(c.SetSize());
        if (total > static_cast<size_t>(eqx::kMaxArrayElements)) total = static_cast<size_t>(eqx::kMaxArrayElements) + 1;
    }
    if (total > static_cast<size_t>(eqx::kMaxArrayElements)) {
        std::string sizes;
        for (const auto& c : contents) sizes += (sizes.empty() ? "" : " x ") + std::to_string(c.SetSize());
        throw EQL_HostError("array '" + Path() + "' over sets of " + sizes + " elements would hold more than the " +
                            std::to_string(eqx::kMaxArrayElements) + " elements an array of the host holds");
    }

    // The elements that stay are moved from the current list, the others made; whatever ends this
    // early (an element that cannot be made, memory that runs out), the array keeps every element
    // it holds, old and new, so that nothing leaks, and follows its sets again at the next access.
    std::vector<Slot> next;
    next.reserve(slots_.size() + total);
    std::unordered_map<std::string_view, size_t> old;
    old.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) old.emplace(*slots_[i].normal, i);
    std::vector<bool> moved(slots_.size(), false);
    try {
        std::vector<int> pos(static_cast<size_t>(rank_), 0);
        std::vector<EQL_ArrayKey> keys(static_cast<size_t>(rank_));
        std::string normal;
        for (size_t n = 0; n < total; ++n) {
            normal.clear();
            for (int d = 0; d < rank_; ++d) {
                const ZQValue& c = contents[static_cast<size_t>(d)];
                keys[static_cast<size_t>(d)] = c.ValueType() == ZQValue::VT_StringSet
                                                   ? EQL_ArrayKey::S(c.String(pos[static_cast<size_t>(d)]))
                                                   : EQL_ArrayKey::I(c.Integer(pos[static_cast<size_t>(d)]));
            }
            NormalChars(keys.data(), rank_, [&](char ch) {
                normal += ch;
                return true;
            });
            auto it = old.find(normal);
            if (it != old.end()) {
                const size_t i = it->second;
                old.erase(it);
                moved[i] = true;
                next.push_back(std::move(slots_[i]));
            } else {
                const IntegerKeyTexts* texts = rank_ == 1 && !keys[0].isString ? TextsOfInteger(keys[0].integer) : nullptr;
                Slot made{nullptr, texts ? texts->normal.load(std::memory_order_acquire) : &eqx::Intern(normal)};
                made.object = MakeElement(keys.data(), texts ? texts->keys : nullptr);
                next.push_back(std::move(made));  // within the reserved room: it cannot fail
            }
            // Advance the odometer, last index fastest.
            for (int d = rank_ - 1; d >= 0; --d) {
                if (++pos[static_cast<size_t>(d)] < contents[static_cast<size_t>(d)].SetSize()) break;
                pos[static_cast<size_t>(d)] = 0;
            }
        }
    } catch (...) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (!moved[i]) next.push_back(std::move(slots_[i]));
        slots_.swap(next);
        synced_ = false;
        RebuildIndex();
        throw;
    }
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!moved[i] && slots_[i].object) slots_[i].object->Release();
    slots_.swap(next);
    synced_ = false;
    RebuildIndex();
    for (int d = 0; d < rank_; ++d) {
        Follow& f = FollowAt(d);
        f.contents = std::move(contents[static_cast<size_t>(d)]);
        f.version = versions[static_cast<size_t>(d)];
    }
    synced_ = true;
    seenGeneration_ = generation;
}

EQL_Type* EQL_ArrayBase::MakeElement(const EQL_ArrayKey* keys, const std::string* keyText) {
    EQL_Type* made = nullptr;
    const eqx::RefusalWatch watch;
    bool outOfMemory = false;
    try {
        made = NewElement();
    } catch (const EQL_HostError& e) {
        // The element has no name yet: the array says which element it was.
        throw EQL_HostError("array '" + Path() + "' could not create its element " + KeyText(keys, rank_) + ": " + e.what());
    } catch (const std::bad_alloc&) {
        // The element's factory ran out of memory, whether or not through the host allocator.
        outOfMemory = true;
    }
    if (made == nullptr)
        throw EQL_HostError("array '" + Path() + "' could not create its element " + KeyText(keys, rank_) +
                            (outOfMemory ? ": out of memory" : watch.Reason()));
    made->AddRef();
    try {
        made->ShareName(*this);
        if (keyText != nullptr)
            made->SetSharedKeyText(*keyText);
        else
            made->SetKeyText(KeyText(keys, rank_));
        made->SetContainment(Containment());
        // A made element has registered all its members: the room its entries grew beyond them
        // goes back now, as an array may make many elements that are never built.
        if (auto* container = eqx::AsBase<EQL_Container>(made, kContainerBase)) container->TrimEntries();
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
    } catch (...) {
        made->Release();
        throw;
    }
    return made;
}

namespace {
// The integer of the normal form of one integer key ("#12" and the separator), or `none`.
int IntegerOfNormal(const std::string& normal, int none) {
    if (normal.size() < 3 || normal.front() != '#' || normal.back() != '\x1f') return none;
    int value = 0;
    const char* const end = normal.data() + normal.size() - 1;
    const auto read = std::from_chars(normal.data() + 1, end, value);
    return read.ec == std::errc() && read.ptr == end ? value : none;
}
}  // namespace

void EQL_ArrayBase::RebuildIndex() {
    lastFound_ = 0;
    // One model among the elements is enough to know; the elements of an array whose type makes
    // values only are not read at all.
    holdsModels_ = false;
    if (ElementsCanBeModels())
        for (const Slot& slot : slots_)
            if (slot.object && slot.object->IsBaseKind(kModelBase)) {
                holdsModels_ = true;
                break;
            }
    firstInteger_ = rank_ == 1 && !slots_.empty() ? IntegerOfNormal(*slots_.front().normal, kNoFirstInteger) : kNoFirstInteger;
    index_.clear();
    if (slots_.size() <= kReadInOrder) index_.shrink_to_fit();
}

const std::vector<int>& EQL_ArrayBase::Index() const {
    if (index_.empty() && slots_.size() > kReadInOrder) {
        size_t places = 4;
        while (places < 2 * slots_.size()) places *= 2;
        index_.assign(places, -1);
        for (size_t i = 0; i < slots_.size(); ++i) IndexSlot(i);
    }
    return index_;
}

void EQL_ArrayBase::IndexSlot(size_t i) const {
    const size_t mask = index_.size() - 1;
    size_t at = NormalHash()(*slots_[i].normal) & mask;
    while (index_[at] >= 0) at = (at + 1) & mask;
    index_[at] = static_cast<int>(i);
}

template <class Key>
int EQL_ArrayBase::IndexOf(const Key& key) const {
    const std::vector<int>& index = Index();
    if (index.empty()) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (NormalEqual()(key, *slots_[i].normal)) return static_cast<int>(i);
        return -1;
    }
    const size_t mask = index.size() - 1;
    for (size_t at = NormalHash()(key) & mask; index[at] >= 0; at = (at + 1) & mask)
        if (NormalEqual()(key, *slots_[static_cast<size_t>(index[at])].normal)) return index[at];
    return -1;
}

int EQL_ArrayBase::PositionOfShared(const std::string* normal, const EQL_ArrayKey* keys) const {
    for (size_t k : {size_t{lastFound_}, size_t{lastFound_} + 1})
        if (k < slots_.size() && slots_[k].normal == normal) return static_cast<int>(k);
    // Over a range of integers from the first key, the key's place in the range.
    if (firstInteger_ != kNoFirstInteger) {
        const long long at = static_cast<long long>(keys[0].integer) - firstInteger_;
        if (at >= 0 && at < static_cast<long long>(slots_.size()) && slots_[static_cast<size_t>(at)].normal == normal)
            return static_cast<int>(at);
    }
    const std::vector<int>& index = Index();
    if (index.empty()) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].normal == normal) return static_cast<int>(i);
        return -1;
    }
    const size_t mask = index.size() - 1;
    for (size_t at = NormalHash()(KeysView{keys, rank_}) & mask; index[at] >= 0; at = (at + 1) & mask)
        if (slots_[static_cast<size_t>(index[at])].normal == normal) return index[at];
    return -1;
}

bool EQL_ArrayBase::HoldsModels() {
    Sync();
    return holdsModels_;
}

EQL_Type* EQL_ArrayBase::TryFindKeys(const EQL_ArrayKey* keys, int count) {
    if (count != rank_) return nullptr;
    Sync();
    // An integer key whose normal form the table of integers has: that shared text is the normal
    // form of every element at this key, so the elements' texts are compared by address, without
    // reading them.
    if (count == 1 && !keys[0].isString)
        if (const std::string* normal = KnownNormalOfInteger(keys[0].integer)) {
            const int found = PositionOfShared(normal, keys);
            if (found >= 0) {
                lastFound_ = static_cast<unsigned>(found);
                return slots_[lastFound_].object;
            }
            return makesAddressed_ && !sized_ ? AddAddressedElement(keys) : nullptr;
        }
    // The element found last, or the next one, before the index.
    const KeysView view{keys, count};
    for (size_t k : {size_t{lastFound_}, size_t{lastFound_} + 1})
        if (k < slots_.size() && NormalEqual()(view, *slots_[k].normal)) {
            lastFound_ = static_cast<unsigned>(k);
            return slots_[k].object;
        }
    const int found = IndexOf(view);
    if (found < 0) return makesAddressed_ && !sized_ ? AddAddressedElement(keys) : nullptr;
    lastFound_ = static_cast<unsigned>(found);
    return slots_[lastFound_].object;
}

EQL_Type* EQL_ArrayBase::AddAddressedElement(const EQL_ArrayKey* keys) {
    const IntegerKeyTexts* texts = rank_ == 1 && !keys[0].isString ? TextsOfInteger(keys[0].integer) : nullptr;
    std::string normal;
    if (texts == nullptr)
        NormalChars(keys, rank_, [&](char ch) {
            normal += ch;
            return true;
        });
    const std::string& shared = texts != nullptr ? *texts->normal.load(std::memory_order_acquire) : eqx::Intern(normal);
    slots_.reserve(slots_.size() + 1);  // the room first: once the element is made, nothing fails
    EQL_Type* made = MakeElement(keys, texts != nullptr ? texts->keys : nullptr);
    slots_.push_back({made, &shared});
    // What the elements before it gave stands: the new one is added to it.
    if (made->IsBaseKind(kModelBase)) holdsModels_ = true;
    if (slots_.size() == 1) firstInteger_ = rank_ == 1 ? IntegerOfNormal(shared, kNoFirstInteger) : kNoFirstInteger;
    // The index takes the element while it has room for twice the elements; otherwise it is made
    // again when a lookup next needs it.
    if (!index_.empty() && 2 * slots_.size() <= index_.size())
        IndexSlot(slots_.size() - 1);
    else
        index_.clear();
    lastFound_ = static_cast<unsigned>(slots_.size() - 1);
    return made;
}

EQL_Type* EQL_ArrayBase::FindKeys(const EQL_ArrayKey* keys, int count) {
    if (count != rank_)
        throw EQL_HostError("array '" + Path() + "' of " + std::to_string(rank_) + " indices indexed with " + std::to_string(count) +
                            " keys");
    if (!sized_ && !makesAddressed_)
        throw EQL_HostError("array '" + Path() + "' indexed with " + KeyText(keys, count) + " before it was sized");
    EQL_Type* found = TryFindKeys(keys, count);
    if (found == nullptr) throw EQL_HostError("array '" + Path() + "' has no element " + KeyText(keys, count));
    return found;
}

int EQL_ArrayBase::ElementCount() {
    Sync();
    return static_cast<int>(slots_.size());
}

EQL_Type* EQL_ArrayBase::ElementAt(int i) {
    Sync();
    if (i < 0 || i >= static_cast<int>(slots_.size()))
        throw EQL_HostError("array '" + Path() + "' has no element number " + std::to_string(i));
    return slots_[static_cast<size_t>(i)].object;
}

int EQL_ArrayBase::PortCount(bool) {
    Sync();
    int ports = 0;
    for (const Slot& s : slots_) ports += s.object->IsAPort() ? 1 : 0;
    return ports;
}

EQL_Type* EQL_ArrayBase::GetPort(int& index, bool) {
    Sync();
    for (const Slot& s : slots_)
        if (s.object->IsAPort() && --index < 0) return s.object;
    return nullptr;
}

const std::string& EQL_ArrayBase::ElementKeyText(int i) {
    Sync();
    if (i < 0 || i >= static_cast<int>(slots_.size()))
        throw EQL_HostError("array '" + Path() + "' has no element number " + std::to_string(i));
    return slots_[static_cast<size_t>(i)].object->KeyText();
}

EQL_Type* EQL_ArrayBase::NewElement() { throw EQL_HostError("array '" + Path() + "' cannot make elements: it has no element type"); }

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
