// Prints what a Windows program says of itself, for the tests to compare:
// the strings of its version resource, one "Name=Value" line each, then a
// line "manifest:" and its manifest resource as it stands.
//
// usage: read_identity.exe PROGRAM
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The resource strings are ASCII; anything else shows as '?'.
std::string narrow(const wchar_t *wide) {
  std::string s;
  for (; *wide != L'\0'; ++wide)
    s += *wide < 0x80 ? static_cast<char>(*wide) : '?';
  return s;
}

int print_version(const wchar_t *program) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
  if (size == 0)
    return std::printf("no version resource\n"), 1;
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(program, 0, size, data.data()))
    return std::printf("version resource unreadable\n"), 1;
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed),
                     &length) &&
      fixed != nullptr) {
    std::printf("FixedFileVersion=%lu.%lu.%lu.%lu\n",
                static_cast<unsigned long>(HIWORD(fixed->dwFileVersionMS)),
                static_cast<unsigned long>(LOWORD(fixed->dwFileVersionMS)),
                static_cast<unsigned long>(HIWORD(fixed->dwFileVersionLS)),
                static_cast<unsigned long>(LOWORD(fixed->dwFileVersionLS)));
    // The system it is for and what it is, as numbers.
    std::printf("FixedFileOS=0x%08lx\nFixedFileType=%lu\n",
                static_cast<unsigned long>(fixed->dwFileOS),
                static_cast<unsigned long>(fixed->dwFileType));
  }
  // The strings are found as Explorer finds them: in the block that the
  // first translation names (language, code page), so that a translation
  // that does not name the strings' block shows as strings missing.
  WORD *translation = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void **>(&translation), &length) ||
      translation == nullptr || length < 2 * sizeof(WORD))
    return std::printf("no translation\n"), 1;
  wchar_t block[32];
  std::swprintf(block, sizeof block / sizeof block[0],
                L"\\StringFileInfo\\%04X%04X\\", translation[0],
                translation[1]);
  const wchar_t *names[] = {L"CompanyName",    L"FileDescription",
                            L"FileVersion",    L"InternalName",
                            L"LegalCopyright", L"OriginalFilename",
                            L"ProductName",    L"ProductVersion"};
  for (const wchar_t *name : names) {
    const std::wstring key = std::wstring(block) + name;
    wchar_t *value = nullptr;
    if (VerQueryValueW(data.data(), key.c_str(),
                       reinterpret_cast<void **>(&value), &length) &&
        value != nullptr)
      std::printf("%s=%s\n", narrow(name).c_str(), narrow(value).c_str());
  }
  return 0;
}

int print_manifest(const wchar_t *program) {
  HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr)
    return std::printf("cannot load as data\n"), 1;
  HRSRC found =
      FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const void *bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr)
    return std::printf("no manifest\n"), 1;
  std::printf("manifest:\n");
  std::fwrite(bytes, 1, SizeofResource(module, found), stdout);
  FreeLibrary(module);
  return 0;
}

} // namespace

int main() {
  int argc = 0;
  wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 2)
    return std::printf("usage: read_identity.exe PROGRAM\n"), 2;
  const int version = print_version(argv[1]);
  return print_manifest(argv[1]) | version;
}
