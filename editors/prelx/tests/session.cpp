/*
 * Key scripts that type in the problems of kSemi and kNumerical, or pass over kSemi without
 * changing it; the keys must follow the order of the screens and their fields, with N at the
 * prompt after each form.
 */
#include "editors/prelx/tests/session.h"

namespace prelx::test {

std::vector<kit::Key> semi_session() {
  return seq({"1\r", "TWO WELLS\r0\r0\r0\r", "n", "0\r1000\r0\r1000\r\r", "n",
              "2\r0\r100\r10\r.25\r.001\r0\r", "n", "3650\r365\r0\r", "n",
              "500\r500\r1000\r.5\r1\r\r", "n", "300\r700\r200\r.5\r0\r", "n", "0\r", "n",
              "1\r500.3\r500\r", "n"});
}

// After GRID.TXT is named, bare Enters accept the counts and grid lines read from it.
std::vector<kit::Key> numerical_session() {
  return seq({"2\r",
              "1\r",
              "NUM B\r0\rn\ry\rHEADS.DAT\ry\rGRID.TXT\r",
              "n",
              "\r\r1\r",
              "n",
              "\r\r\r",
              "n",
              "\r\r",
              "n",
              "1\r0\r100\r10\r.25\r",
              "n",
              "3650\r365\r",
              "n",
              "50\r50\r1000\r1\r10\r",
              "n",
              "0\r",
              "n",
              "0\r",
              "n"});
}

std::vector<kit::Key> enter_through_semi() {
  return seq({"\r", "\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r\r\r\r\r\r\r", "n", "\r\r\r", "n",
              "\r\r\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r", "n", "\r\r\r", "n"});
}

}  // namespace prelx::test
