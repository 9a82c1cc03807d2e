/*
 * Builds a sphere as a grid of latitude rows and longitude columns, then joins neighbouring grid
 * points into triangles. Vertices are stored row by row from the top pole, and the index loop
 * relies on that order to find the corners of a cell.
 */
#include "engine/render/SphereMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

MeshPtr CreateInsideOutSphere(float radius, int longitudeSegments, int latitudeSegments) {
    const int columns = std::max(longitudeSegments, 3);
    const int rows = std::max(latitudeSegments, 2);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "InsideOutSphere";
    const float pi = glm::pi<float>();
    for (int row = 0; row <= rows; ++row) {
        const float v = 1.0f - static_cast<float>(row) / rows;  // top row: v = 1
        const float polar = static_cast<float>(row) / rows * pi;
        // Runs one past the segment count: the last column lies where the first does, but with u =
        // 1 instead of 0, so the image does not run backwards across the seam.
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / columns;
            const float azimuth = (u - 0.5f) * 2.0f * pi;  // u = 0.5 ahead (+Z), u = 0.75 right (+X)
            const Vector3 direction{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                    std::sin(polar) * std::cos(azimuth)};
            mesh->positions.push_back(direction * radius);
            mesh->normals.push_back(-direction);
            mesh->uvs.push_back({u, v});
        }
    }
    // With 64 columns the stride is 65, so row 2, column 3 is vertex 133.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(rows); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
            const std::uint32_t topLeft = row * stride + column;
            const std::uint32_t topRight = topLeft + 1;
            const std::uint32_t bottomLeft = topLeft + stride;
            const std::uint32_t bottomRight = bottomLeft + 1;
            // Clockwise as seen from the centre: the engine's front-face winding.
            if (row > 0)
                mesh->indices.insert(mesh->indices.end(), {topLeft, topRight, bottomLeft});
            // In the last row both bottom corners lie on the pole and this triangle would have no
            // area; the same holds for the other triangle in the first row.
            if (row + 1 < static_cast<std::uint32_t>(rows))
                mesh->indices.insert(mesh->indices.end(), {topRight, bottomRight, bottomLeft});
        }
    }
    mesh->subMeshes.push_back({0, static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

}  // namespace engine
