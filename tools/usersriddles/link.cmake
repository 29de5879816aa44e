# The users' riddles reuse riddlemake's sheet reader, model maker and record
# builder; riddlemake's own main() stays out.
set(riddlemake_dir ${CMAKE_SOURCE_DIR}/tools/riddlemake)
target_sources(${name} PRIVATE ${riddlemake_dir}/Sheet.cpp ${riddlemake_dir}/ModelMaker.cpp ${riddlemake_dir}/Realiser.cpp
                               ${riddlemake_dir}/RecordBuilder.cpp ${riddlemake_dir}/Deduction.cpp)
target_include_directories(${name} PRIVATE ${riddlemake_dir})
# Default places of the sheets, the facts table and the output, for runs from anywhere.
target_compile_definitions(${name} PRIVATE QF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(${name} PRIVATE content_check)
