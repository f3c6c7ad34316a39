# The two commands a teacher or a developer needs: `make run` and `make test`. Each installs what
# is missing on a Debian machine first, then builds.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench package clean

all: build

setup:
	bash tools/setup-debian.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/windows/brozets

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target bench

# The Debian package, left in the build directory.
package: build
	cmake --build $(BUILD) --target package
	@ls -t $(abspath $(BUILD))/brozets_*.deb | head -n 1

clean:
	rm -rf $(BUILD)
