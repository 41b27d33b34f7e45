#pragma once

// One table per description class: each row names an INI key, the field
// that holds it and the field's default. Reading and writing both walk the
// same rows, so the reader and the writer cannot disagree about a key.

#include "SkinValues.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace skin {

// Readers of the kinds whose default is fixed: false, a zero rectangle or
// point, no font style, centred, "mkdefault", "cmdefault".
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, bool& v) {
    v = ReadSkinBool(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, Rect& v) {
    v = ReadSkinRect(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, Point& v) {
    v = ReadSkinPoint(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskFontStyles& v) {
    v = ReadSkinFontStyle(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TAlignment& v) {
    v = ReadSkinAlignment(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskMorphKind& v) {
    v = ReadMorphKind(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskStdCommand& v) {
    v = ReadStdCommand(ini, s, k);
}

inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, int v) {
    ini.writeInteger(s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, bool v) {
    WriteSkinBool(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, const std::string& v) {
    ini.writeString(s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, const Rect& v) {
    WriteSkinRect(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, Point v) {
    WriteSkinPoint(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, TskFontStyles v) {
    WriteSkinFontStyle(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, TAlignment v) {
    WriteSkinAlignment(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, TskMorphKind v) {
    WriteMorphKind(ini, s, k, v);
}
inline void writeSkinValue(IniText& ini, const std::string& s, const char* k, TskStdCommand v) {
    WriteStdCommand(ini, s, k, v);
}

// One row: key, field of D and, for integers, colours and strings, the
// default (0 and empty when not given).
template <class D> class SkinKey {
public:
    template <class T> SkinKey(const char* key, T D::*field) : key_(key), field_(field) {}
    SkinKey(const char* key, int D::*field, int def) : key_(key), field_(field), intDefault_(def) {}
    SkinKey(const char* key, std::string D::*field, const char* def)
        : key_(key), field_(field), textDefault_(def) {}

    void read(D& d, const IniText& ini, const std::string& section) const {
        std::visit(
            [&](auto field) {
                auto& value = d.*field;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    value = ReadSkinInteger(ini, section, key_, intDefault_);
                else if constexpr (std::is_same_v<T, std::string>)
                    value = ini.readString(section, key_, textDefault_);
                else
                    readSkinValue(ini, section, key_, value);
            },
            field_);
    }
    void write(const D& d, IniText& ini, const std::string& section) const {
        std::visit([&](auto field) { writeSkinValue(ini, section, key_, d.*field); }, field_);
    }
    // A rectangle or point field held inside `extent`; other fields are left alone.
    void holdInside(D& d, Extent extent) const {
        std::visit(
            [&](auto field) {
                auto& value = d.*field;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, Rect> || std::is_same_v<T, Point>)
                    value = HoldInside(value, extent);
            },
            field_);
    }

private:
    const char* key_;
    std::variant<int D::*, bool D::*, std::string D::*, Rect D::*, Point D::*, TskFontStyles D::*,
                 TAlignment D::*, TskMorphKind D::*, TskStdCommand D::*>
        field_;
    int intDefault_ = 0;
    const char* textDefault_ = "";
};

template <class D> using SkinKeyTable = std::vector<SkinKey<D>>;

template <class D>
void readSkinKeys(D& d, const SkinKeyTable<D>& table, const IniText& ini, const std::string& section) {
    for (const auto& row : table)
        row.read(d, ini, section);
}

template <class D>
void writeSkinKeys(const D& d, const SkinKeyTable<D>& table, IniText& ini, const std::string& section) {
    for (const auto& row : table)
        row.write(d, ini, section);
}

template <class D> void holdSkinKeysInside(D& d, const SkinKeyTable<D>& table, Extent extent) {
    for (const auto& row : table)
        row.holdInside(d, extent);
}

template <class D> SkinKeyTable<D> joinKeys(std::initializer_list<SkinKeyTable<D>> parts) {
    SkinKeyTable<D> keys;
    for (const auto& part : parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// The font of a description's text, as most descriptions name it.
template <class D> SkinKeyTable<D> fontKeys() {
    return {{"fontname", &D::fontname, "Arial"},
            {"fontheight", &D::fontheight, 14},
            {"fontstyle", &D::fontstyle},
            {"fontcolor", &D::fontcolor}};
}

// A frame animation.
template <class D> SkinKeyTable<D> animationKeys() {
    return {{"animateskinrect", &D::animateskinrect},
            {"framecount", &D::framecount},
            {"animateinterval", &D::animateinterval, 25}};
}

// A description class whose keys are its parent's followed by the rows of
// Self::ownKeys(), read and written from the section named IDName.
template <class Self, class Parent> class SkinDescription : public Parent {
public:
    using Parent::Parent;

    void LoadFromIni(const IniText& ini) override {
        Parent::LoadFromIni(ini);
        readSkinKeys(static_cast<Self&>(*this), Self::ownKeys(), ini, this->IDName);
    }
    void SaveToIni(IniText& ini) override {
        Parent::SaveToIni(ini);
        writeSkinKeys(static_cast<const Self&>(*this), Self::ownKeys(), ini, this->IDName);
    }
    void HoldInside(Extent extent) override {
        Parent::HoldInside(extent);
        holdSkinKeysInside(static_cast<Self&>(*this), Self::ownKeys(), extent);
    }
};

} // namespace skin
