#pragma once

#include "framework/Singleton.h"

/// Takes the battle's record lines. This build keeps and prints none of them.
class LogManager : public Singleton<LogManager, Lifetime::Process> {
public:
    /// The values are taken as copies: they are mostly fields of wire records, which may lie misaligned.
    template <class... Arguments>
    void Write(const char* /*tag*/, const char* /*format*/, Arguments...) {}
};
