# Writes INPUT as a C++ byte array behind DefaultSkinPackage() into OUTPUT.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Break the array into lines of 32 bytes.
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Made by the build from the default skin folder.\n"
    "#include \"skin/stored/DefaultSkinPackage.h\"\n\n"
    "namespace skin {\n\nnamespace {\nconst std::uint8_t kPackage[] = {\n${bytes}};\n} // namespace\n\n"
    "std::span<const std::uint8_t> DefaultSkinPackage() { return kPackage; }\n\n} // namespace skin\n")
