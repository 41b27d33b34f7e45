#pragma once

// One table per description class: each row names an INI key, the field
// that holds it and the field's default. Reading and writing both walk the
// same rows, so the reader and the writer cannot disagree about a key.

#include "SkinValues.h"

#include <string>
#include <variant>
#include <vector>

namespace skin {

template <class T> struct SkinDefault { static constexpr T value{}; };
template <> struct SkinDefault<std::string> { static inline const std::string value{}; };
template <> struct SkinDefault<TAlignment> { static constexpr TAlignment value = taCenter; };
template <> struct SkinDefault<TskStdCommand> { static constexpr TskStdCommand value = cmDefault; };

inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, int& v, int def) {
    v = ini.readInteger(s, k, def);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, bool& v, bool) {
    v = ReadSkinBool(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, std::string& v,
                          const std::string& def) {
    v = ini.readString(s, k, def);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, Rect& v, const Rect&) {
    v = ReadSkinRect(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, Point& v, Point) {
    v = ReadSkinPoint(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskFontStyles& v,
                          TskFontStyles) {
    v = ReadSkinFontStyle(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TAlignment& v,
                          TAlignment) {
    v = ReadSkinAlignment(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskMorphKind& v,
                          TskMorphKind) {
    v = ReadMorphKind(ini, s, k);
}
inline void readSkinValue(const IniText& ini, const std::string& s, const char* k, TskStdCommand& v,
                          TskStdCommand) {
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

// One row: key, field of D, default.
template <class D> class SkinKey {
public:
    template <class T>
    SkinKey(const char* key, T D::*field, T def = SkinDefault<T>::value)
        : key_(key), field_(field), default_(def) {}
    // String defaults are given as text.
    SkinKey(const char* key, std::string D::*field, const char* def)
        : key_(key), field_(field), default_(def) {}

    const char* key() const { return key_; }

    void read(D& d, const IniText& ini, const std::string& section) const {
        std::visit(
            [&](auto field) {
                auto& value = d.*field;
                readSkinValue(ini, section, key_, value, std::get<std::decay_t<decltype(value)>>(default_));
            },
            field_);
    }
    void write(const D& d, IniText& ini, const std::string& section) const {
        std::visit([&](auto field) { writeSkinValue(ini, section, key_, d.*field); }, field_);
    }

private:
    const char* key_;
    std::variant<int D::*, bool D::*, std::string D::*, Rect D::*, Point D::*, TskFontStyles D::*,
                 TAlignment D::*, TskMorphKind D::*, TskStdCommand D::*>
        field_;
    std::variant<int, bool, std::string, Rect, Point, TskFontStyles, TAlignment, TskMorphKind, TskStdCommand>
        default_;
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
};

} // namespace skin
