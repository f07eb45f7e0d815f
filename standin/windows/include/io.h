#pragma once

// Only the owner's permission to write is changed, as Windows has only a read-only flag.
int _wchmod(const wchar_t* name, int mode);
