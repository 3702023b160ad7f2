#pragma once

/// Logs a failed internal check, and answers false. A check never stops the operation.
bool KOVSysCheckFailure(const char* kind, const char* text, const char* file, int line);

// Each answers whether the check held: if (!KOV_CHECK_HANDLE(view)) return E_UNEXPECTED;
#define KOV_CHECK_OF_KIND(condition, kind, text)                                                                       \
    (static_cast<bool>(condition) || (KOVSysCheckFailure(kind, text, __FILE__, __LINE__), false))
#define KOV_CHECK_POINTER(pointer) KOV_CHECK_OF_KIND(pointer, "ON POINTER ", "")
#define KOV_CHECK_HANDLE(handle) KOV_CHECK_OF_KIND(handle, "ON POINTER ", "NULL handler")
#define KOV_CHECK(condition) KOV_CHECK_OF_KIND(condition, "BOOL IS FALSE", "")
#define KOV_CHECK_TEXT(condition, text) KOV_CHECK_OF_KIND(condition, "BOOL IS FALSE", text)
/// A check of the empty kind that has already failed.
#define KOV_FAIL_CHECK(text) KOVSysCheckFailure("", text, __FILE__, __LINE__)
