// iconv_converter.h: one open iconv converter and a conversion loop that lets the caller
// decide what becomes of each sequence the target cannot hold.
#pragma once

#include <cerrno>
#include <iconv.h>
#include <string>
#include <string_view>

namespace tarvelo {

class IconvConverter {
public:
    IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvConverter()
    {
        if (ok())
            iconv_close(cd_);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in, appending to out; on a sequence it cannot convert, calls onBad(out, rest),
    // rest starting at that sequence, while errno still tells why (EILSEQ, or EINVAL for one
    // cut short by the end); onBad returns how many input bytes to skip (0 ends the
    // conversion). Returns false when the converter is unavailable.
    template <typename OnBad>
    bool run(std::string_view in, std::string& out, OnBad onBad)
    {
        if (!ok())
            return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            const size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, size_t(dst - buf));
            if (r != size_t(-1) || errno == E2BIG)
                continue;
            const size_t skip = onBad(out, std::string_view(src, left));
            if (skip == 0 || skip > left)
                break;
            src += skip;
            left -= skip;
        }
        char* dst = buf;
        size_t room = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buf, size_t(dst - buf));
        return true;
    }

private:
    iconv_t cd_;
};

} // namespace tarvelo
