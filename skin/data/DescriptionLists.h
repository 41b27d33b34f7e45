#pragma once

// The two description lists of a skin: "SKINOBJECTS" and "SKINCONTROLS".
// Each entry is "name:typeword"; the type word picks the class from the
// list's own table, the object reads the section bearing its name, and an
// entry with an unknown type word is skipped.

#include "ControlDescriptions.h"
#include "ObjectDescriptions.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skin {

using ControlDescriptionList = std::vector<std::unique_ptr<TskDataSkinControl>>;
using ObjectDescriptionList = std::vector<std::unique_ptr<TskDataSkinObject>>;

template <class Base> using DescriptionFactory = std::unique_ptr<Base> (*)(std::string name);

// Type word (exact, case included) to the class it creates.
const std::map<std::string, DescriptionFactory<TskDataSkinControl>, std::less<>>& controlFactories();
const std::map<std::string, DescriptionFactory<TskDataSkinObject>, std::less<>>& objectFactories();

// A description of class D named `name` holding the defaults of its keys, as
// a description read from a section without keys.
template <class D> std::unique_ptr<D> MakeDefaultDescription(std::string name) {
    auto description = std::make_unique<D>(std::move(name));
    description->LoadFromIni(IniText());
    return description;
}

ControlDescriptionList ReadSkinControls(const IniText& ini);
ObjectDescriptionList ReadSkinObjects(const IniText& ini);

} // namespace skin
