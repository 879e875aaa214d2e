/*
 * Turns a tree of data into bytes and back, depth first. Writing and reading mirror each other
 * step by step: both build the same table of file names as they go, so any change to one side's
 * order must be made to the other. A coder holds the state of one run and is not used again.
 * Reading checks kinds, file indexes and counts before it relies on them.
 */
#include <algorithm>

#include "engine/assets/data.h"

namespace stone {

/// The packed form of `Data`: for each value its kind, file, line and content. Numbers take seven bits a byte, and a
/// file's name is spelled out where it first occurs.
class DataCoder {
public:
    static constexpr std::string_view kSignature = "stone-data-1";

    DataCoder() = default;
    explicit DataCoder(std::span<const std::uint8_t> input) : m_input(input) {}

    Bytes Encode(const Data& data) {
        WriteText(kSignature);
        Write(data);
        return std::move(m_output);
    }

    Data Decode() {
        Expect(ReadText() == kSignature);
        Data data = Read(0);
        Expect(m_input.empty());
        return data;
    }

private:
    // Bounds the recursion in `Read`, so that damaged bytes cannot exhaust the stack.
    static constexpr int kDeepest = 200;

    static void Expect(bool sound) {
        if (!sound) throw AssetError("the packed data is damaged");
    }

    // The lowest seven bits go first, and a set high bit says that more follow: 300 becomes 0xAC
    // 0x02, read back as 44 + (2 << 7).
    void WriteNumber(std::size_t number) {
        for (; number >= 0x80; number >>= 7) m_output.push_back(static_cast<std::uint8_t>(number | 0x80));
        m_output.push_back(static_cast<std::uint8_t>(number));
    }

    void WriteText(std::string_view text) {
        WriteNumber(text.size());
        m_output.insert(m_output.end(), text.begin(), text.end());
    }

    void Write(const Data& data) {
        WriteNumber(static_cast<std::size_t>(data.m_kind));
        // Comparing pointers is enough, as `Origin` interns names. An index equal to the table's
        // size tells the reader that a new name follows.
        const auto known = std::ranges::find(m_files, data.m_origin.file);
        WriteNumber(known - m_files.begin());
        if (known == m_files.end()) WriteText(*m_files.emplace_back(data.m_origin.file));
        WriteNumber(data.m_origin.line);

        if (data.IsScalar()) return WriteText(data.m_text);
        // At most one of the two is filled, and null writes a count of zero.
        WriteNumber(data.m_items.size() + data.m_entries.size());
        for (const Data& item : data.m_items) Write(item);
        for (const auto& [key, value] : data.m_entries) {
            WriteText(key);
            Write(value);
        }
    }

    std::size_t ReadNumber() {
        std::size_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes at most, which is 35 bits.
            Expect(!m_input.empty() && shift < 35);
            const std::uint8_t byte = m_input.front();
            m_input = m_input.subspan(1);
            number |= std::size_t{byte & 0x7fU} << shift;
            if (byte < 0x80) return number;
        }
    }

    std::size_t ReadCount() {
        const std::size_t count = ReadNumber();
        // Each counted thing takes at least one byte, so a larger count is damage. This is checked
        // before anything is allocated for it.
        Expect(count <= m_input.size());
        return count;
    }

    std::string ReadText() {
        const std::size_t size = ReadCount();
        std::string text(reinterpret_cast<const char*>(m_input.data()), size);
        m_input = m_input.subspan(size);
        return text;
    }

    Data Read(int depth) {
        const std::size_t kind = ReadNumber();
        const std::size_t file = ReadNumber();
        Expect(kind <= static_cast<std::size_t>(Data::Kind::Map) && file <= m_files.size() && depth < kDeepest);
        // Goes through `Origin` to intern the name, so the pointer outlives this coder.
        if (file == m_files.size()) m_files.push_back(Origin(ReadText(), 0).file);

        Data data(static_cast<Data::Kind>(kind));
        data.m_origin.file = m_files[file];
        data.m_origin.line = static_cast<int>(ReadNumber());
        if (data.IsScalar()) {
            data.m_text = ReadText();
        } else if (data.IsMap()) {
            data.m_entries.resize(ReadCount());
            for (auto& [key, value] : data.m_entries) {
                key = ReadText();
                value = Read(depth + 1);
            }
        } else {
            data.m_items.resize(ReadCount());
            for (Data& item : data.m_items) item = Read(depth + 1);
        }
        return data;
    }

    std::span<const std::uint8_t> m_input;
    Bytes m_output;
    // Index 0 means no known file, so its name is never written.
    std::vector<const std::string*> m_files{nullptr};
};

Bytes Data::Encode() const {
    return DataCoder().Encode(*this);
}

Data Data::Decode(std::span<const std::uint8_t> bytes) {
    return DataCoder(bytes).Decode();
}

}  // namespace stone
