// Little-endian byte output for the bitmap and icon files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pictures {

// Collects bytes in a vector, splitting wider values low byte first, so u32(0x12345678) appends 78
// 56 34 12; take() moves the buffer out, so the bytes are handed over once rather than copied.
class ByteWriter {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void bytes(std::string_view s) { m_bytes.insert(m_bytes.end(), s.begin(), s.end()); }
    void pad(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace pictures
