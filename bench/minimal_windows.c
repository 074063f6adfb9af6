/* The least that printing the documents folder needs on Windows, as a
 * yardstick for the tool's start-up there: the same shell calls, the path
 * in the ANSI code page, the same two lines written to standard output. No
 * stack protector and no checks beyond what keeps it in bounds. Builds as C
 * or as C++. */
#include <shlobj.h>
#include <windows.h>

int main(void) {
  IMalloc *allocator = NULL;
  if (FAILED(SHGetMalloc(&allocator)))
    return 1;
  ITEMIDLIST *list = NULL;
  if (SUCCEEDED(SHGetSpecialFolderLocation(NULL, CSIDL_PERSONAL, &list))) {
    wchar_t wide[MAX_PATH + 1] = L"";
    char text[MAX_PATH + 32] = "CSIDL_PERSONAL\r\n";
    int length = 16;
    SHGetPathFromIDListW(list, wide);
    int ansi = WideCharToMultiByte(CP_ACP, 0, wide, -1, text + length, MAX_PATH,
                                   NULL, NULL);
    length += ansi - 1; /* less its terminating null */
    text[length++] = '\r';
    text[length++] = '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, (DWORD)length, &written,
              NULL);
#ifdef __cplusplus
    allocator->Free(list);
#else
    allocator->lpVtbl->Free(allocator, list);
#endif
  }
#ifdef __cplusplus
  allocator->Release();
#else
  allocator->lpVtbl->Release(allocator);
#endif
  return 0;
}
