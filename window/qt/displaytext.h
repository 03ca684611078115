// A text of the force table as Qt's labels take it.
#pragma once

#include <QString>

#include <string_view>

inline QString displayText(std::u8string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
