// What the built executable carries: exactly the icon group, its two icons
// and the version block.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The tested executable is expected in the same folder as this test program: the path is cut after
// its last separator, and VELMORA_EXE_NAME is appended.
std::wstring ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + VELMORA_EXE_NAME;
}

class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override {
        // The file is loaded as a data file and image resource, so its resources can be read
        // without any of its code being run.
        module_ = ::LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override { ::FreeLibrary(module_); }
    HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, OnlyIconsAndTheVersionBlock) {
    std::set<ULONG_PTR> types;
    ::EnumResourceTypesW(
        module_,
        [](HMODULE, LPWSTR type, LONG_PTR found) -> BOOL {
            // The set travels through the LONG_PTR argument. Integer type ids arrive as small
            // pointer values, so a type with a string name would give a value outside the expected
            // set.
            reinterpret_cast<std::set<ULONG_PTR>*>(found)->insert(reinterpret_cast<ULONG_PTR>(type));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&types));
    EXPECT_EQ(types, (std::set<ULONG_PTR>{3, 14, 16}));  // RT_ICON, RT_GROUP_ICON, RT_VERSION
}

TEST_F(ProgramResources, IconGroupOneListsTheTwoIcons) {
    // Icon group 1 in the neutral language.
    const HRSRC group = ::FindResourceExW(module_, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    ASSERT_NE(group, nullptr);
    // A group holds a 6-byte header plus one 14-byte entry per image: 6 + 2·14 = 34 bytes for two
    // icons.
    ASSERT_EQ(::SizeofResource(module_, group), 6u + 2 * 14);
    const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(module_, group)));
    // Reads a little-endian 16-bit value at byte offset `at`.
    auto word = [&](int at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(word(4), 2u);  // two images
    struct Entry { unsigned width, colours, bits, id, size; };
    const Entry expected[] = {{32, 16, 4, 30001, 744}, {16, 16, 4, 30002, 296}};
    for (int i = 0; i < 2; ++i) {
        // Entries start at byte 6 and byte 20. Within an entry, width is byte 0, colour count byte
        // 2, bit count the word at 6 and the icon's resource id the word at 12.
        const int at = 6 + 14 * i;
        EXPECT_EQ(bytes[at], expected[i].width);
        EXPECT_EQ(bytes[at + 2], expected[i].colours);
        EXPECT_EQ(word(at + 6), expected[i].bits);
        EXPECT_EQ(word(at + 12), expected[i].id);
        const HRSRC icon = ::FindResourceW(module_, MAKEINTRESOURCEW(expected[i].id), MAKEINTRESOURCEW(3));
        ASSERT_NE(icon, nullptr);
        // The size of the icon resource itself, found through the id that the group lists.
        EXPECT_EQ(::SizeofResource(module_, icon), expected[i].size);
    }
}

TEST_F(ProgramResources, VersionBlockHoldsEveryField) {
    // Version resource 1 must exist in the Simplified Chinese language.
    ASSERT_NE(::FindResourceExW(module_, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)), nullptr);
    const std::wstring path = ProgramPath();
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00020000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // One language and code-page pair, 0x0804 and 0x04B0 (UTF-16), which together name the string
    // table "080404B0" queried below.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0804);
    EXPECT_EQ(translation[1], 0x04B0);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"Comments", L"Quenby 2.0 Velmora"},
        {L"CompanyName", L"Velmora"},
        {L"FileDescription", L"Quenby 2.0 Velmora"},
        {L"ProductName", L"二元一次Quenby  Velmora"},
        {L"FileVersion", L"2.00"},
        {L"ProductVersion", L"2.00"},
        {L"InternalName", L"二元一次Quenby  Velmora"},
        {L"OriginalFilename", L"二元一次Quenby  Velmora.exe"},
    };
    // The keys stand in the block in this order.
    const HRSRC version = ::FindResourceW(module_, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    const auto* raw = static_cast<const wchar_t*>(::LockResource(::LoadResource(module_, version)));
    // The raw resource is searched as UTF-16 text. Each key's first occurrence must lie after the
    // previous key's to show the order.
    const std::wstring_view rawBlock(raw, ::SizeofResource(module_, version) / sizeof(wchar_t));
    std::size_t previous = 0;
    for (const auto& [key, value] : strings) {
        const std::size_t at = rawBlock.find(key);
        ASSERT_NE(at, std::wstring_view::npos);
        EXPECT_GT(at, previous) << testing::PrintToString(std::wstring(key));
        previous = at;
    }
    // Each value is then read through the string table's path and compared whole.
    for (const auto& [key, value] : strings) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(key)));
        const std::wstring query = std::wstring(L"\\StringFileInfo\\080404B0\\") + key;
        wchar_t* found = nullptr;
        ASSERT_TRUE(::VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&found), &length));
        EXPECT_EQ(std::wstring(found), value);
    }
}

}  // namespace
