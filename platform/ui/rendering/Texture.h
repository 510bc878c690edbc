#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/ui/rendering/TextureFormat.h"

namespace ui {

// An image by name, with its size, format and texels; nothing is decoded or drawn, the name is
// what a renderer would load. Texels are kept only once something is written (a blit, a read
// into a 2D texture): until then every texel reads clear. Rows run from the bottom, x first.
class Texture {
public:
    explicit Texture(std::string name, std::int32_t width = 0, std::int32_t height = 0,
                     TextureFormat format = TextureFormat::RGBA32)
        : name_(std::move(name)), width_(width), height_(height), format_(format) {}
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    TextureFormat format() const { return format_; }
    virtual std::int32_t mipmapCount() const { return 1; }
    // Whether the program may read its texels (only 2D textures made readable).
    virtual bool isReadable() const { return false; }

    // The texel at (x, y), as the format holds it; clear outside the texture.
    engine::Color Texel(std::int32_t x, std::int32_t y) const;

protected:
    // Stores a colour as the format can hold it (8 bits a channel, no alpha for RGB24).
    void WriteTexel(std::int32_t x, std::int32_t y, engine::Color color);

private:
    std::string name_;
    std::int32_t width_;
    std::int32_t height_;
    TextureFormat format_;
    std::vector<engine::Color> texels_;
};

}  // namespace ui
