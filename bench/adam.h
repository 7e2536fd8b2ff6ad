// The Adam step the tuning tools fit their weights with: each weight moves by its own running
// gradient over its own running size, so weights of very different scales settle alike.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace contender {

class CAdam {
public:
    explicit CAdam(std::size_t weights) : m_mean(weights), m_square(weights) {}

    void Step(std::vector<double>& w, const std::vector<double>& gradient, double rate) {
        constexpr double b1 = 0.9, b2 = 0.999;
        ++m_nSteps;
        const double c1 = 1 - std::pow(b1, m_nSteps), c2 = 1 - std::pow(b2, m_nSteps);
        for (std::size_t i = 0; i < w.size(); ++i) {
            m_mean[i] = b1 * m_mean[i] + (1 - b1) * gradient[i];
            m_square[i] = b2 * m_square[i] + (1 - b2) * gradient[i] * gradient[i];
            w[i] -= rate * (m_mean[i] / c1) / (std::sqrt(m_square[i] / c2) + 1e-12);
        }
    }

private:
    std::vector<double> m_mean, m_square;
    int m_nSteps = 0;
};

}  // namespace contender
