/*
 * Declares wide-character calls that make and remove a directory.
 */
#pragma once

int _wmkdir(const wchar_t* name);
int _wrmdir(const wchar_t* name);
